/*
 * Tracks each sound that a source has started as a voice, with its device id, its own volume
 * factor and the seconds it has left. Play and PlayOneShot add voices, and OnFrame counts them
 * down in real time and drops the ended ones. Gain and pause reach the device through
 * UpdateDevice, which also runs when the shared signal tells of a mixer level or an app pause.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/app/frame_steps.h"
#include "engine/audio/audio_state.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

AudioDevice& Speaker() {
    return *Platform::Current().audio;
}

Internal::AudioState& State() {
    return Global<Internal::AudioState>();
}

}  // namespace

void Internal::PauseAudio(bool paused) {
    State().appPaused = paused;
    State().changed.Raise();
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    UpdateDevice();
}

void AudioSource::Play() {
    // Play alone starts voices that are no one-shots and removes the earlier one first, so there
    // is at most one to find.
    const auto earlier = std::ranges::find(voices, false, &Voice::isOneShot);
    if (earlier != voices.end()) {
        Speaker().Stop(earlier->id);
        voices.erase(earlier);
    }
    StartVoice(clip, false, 1);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    StartVoice(shot, true, volumeScale);
}

void AudioSource::Stop() {
    for (const Voice& voice : voices) Speaker().Stop(voice.id);
    voices.clear();
}

bool AudioSource::IsPlaying() const {
    // With no voices all_of is true, so an empty source counts as not playing.
    return !std::ranges::all_of(voices, &Voice::paused);
}

void AudioSource::OnCreate() {
    State().changed.Add(this, &AudioSource::UpdateDevice);
}

void AudioSource::OnFrame() {
    // The device holds its voices during an app pause, so their remaining time must stand still
    // too.
    if (State().appPaused) return;
    for (Voice& voice : voices) {
        if (!voice.paused) voice.secondsLeft -= Time::RealDeltaSeconds();
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

void AudioSource::StartVoice(const AudioClip& sound, bool isOneShot, float volumeScale) {
    // Not `IsActiveAndEnabled`: a neighbour's creation hook may play before this source has had its own.
    if (!sound || !IsEnabled() || !Owner().IsActiveInHierarchy()) return;
    const bool loops = loop && !isOneShot;
    const AudioDevice::VoiceId id = Speaker().Play(sound->sound, Gain(volumeScale), loops);
    // Infinity stays infinity however much is subtracted, so a looping voice lasts until it is
    // stopped.
    voices.push_back(
        {id, isOneShot, volumeScale, loops ? std::numeric_limits<double>::infinity() : sound->lengthSeconds});
    // The signal for this pause was raised before the voice existed, so the device is told here.
    if (State().appPaused) UpdateDevice();
}

void AudioSource::SetPaused(bool paused) {
    for (Voice& voice : voices) voice.paused = paused;
    UpdateDevice();
}

void AudioSource::UpdateDevice() const {
    for (const Voice& voice : voices) {
        Speaker().SetGain(voice.id, Gain(voice.volumeScale));
        Speaker().SetPaused(voice.id, voice.paused || State().appPaused);
    }
}

float AudioSource::Gain(float volumeScale) const {
    return Clamp01(volume * volumeScale * (output ? output->Gain() : 1));
}

}  // namespace Engine
