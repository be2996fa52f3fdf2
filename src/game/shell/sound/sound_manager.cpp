/*
 * Controls the volume, switches and playback of the music and effects channels. The saver holds
 * the player's volumes and switches, and the mixer holds the levels in decibels; the volume
 * setters update both, and Load copies the first to the second. Music fades on the source's own
 * volume, so a fade does not touch the player's level. Setup must supply the saver before volumes
 * are read or set; until then the channels count as switched off.
 */
#include "game/shell/sound/sound_manager.h"

#include <cmath>

#include "engine/core/time.h"
#include "game/data/saves/player/sound_manger_saver.h"

namespace Mosaiq {

using Engine::AudioSource;
using SoundHelper::ConvertToDecibel;

namespace {

Engine::Routine IEFadeSound(Engine::Ref<AudioSource> audio, float froVolume, float toVolume, float duration,
                            Engine::Action onCompleted) {
    // A duration of 0 skips the loop, so nothing is divided by zero and the volume goes straight
    // to its target.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Engine::Time::DeltaSeconds();
        audio->SetVolume(Engine::Lerp(froVolume, toVolume, Engine::Clamp01(elapsed / duration)));
        co_await Engine::NextFrame();
    }
    audio->SetVolume(toVolume);
    if (onCompleted) onCompleted();
}

}  // namespace

float SoundHelper::ConvertToDecibel(float value) {
    // The floor keeps the logarithm finite: 0 becomes -80 dB, 0.5 about -6 dB and 1 exactly 0 dB.
    return 20 * std::log10(std::max(value, 0.0001F));
}

void SoundChannels::Setup(SoundMangerSaver& settings) {
    saver = &settings;
    Load();
}

SoundMangerSaver& SoundChannels::Saver() const {
    if (!saver) throw Engine::NullReference();
    return *saver;
}

void SoundChannels::Load() {
    // The switch is tested first, so without a saver no volume is read, which would throw, and all
    // three groups go to -80 dB.
    mixer.SetDecibels(kMasterVolume, ConvertToDecibel(MasterEnable() ? MasterVolume() : 0));
    mixer.SetDecibels(kMusicVolume, ConvertToDecibel(MusicEnable() ? MusicVolume() : 0));
    mixer.SetDecibels(kSfxVolume, ConvertToDecibel(SFXEnable() ? SFXVolume() : 0));
}

bool SoundChannels::MasterEnable() const {
    return saver && saver->GetMasterEnable();
}

bool SoundChannels::MusicEnable() const {
    // MasterEnable is false without a saver, so the pointer is not followed then.
    return MasterEnable() && saver->GetMusicEnable();
}

bool SoundChannels::SFXEnable() const {
    return MasterEnable() && saver->GetSFXEnable();
}

void SoundChannels::SetMasterEnable(bool enable) const {
    Saver().SetMasterEnable(enable);
}

void SoundChannels::SetMusicEnable(bool enable) const {
    Saver().SetMusicEnable(enable);
}

void SoundChannels::SetSFXEnable(bool enable) const {
    Saver().SetSFXEnable(enable);
}

float SoundChannels::MasterVolume() const {
    return Saver().GetMasterVolume();
}

float SoundChannels::MusicVolume() const {
    return Saver().GetMusicVolume();
}

float SoundChannels::SFXVolume() const {
    return Saver().GetSFXVolume();
}

void SoundChannels::SetMasterVolume(float volume) {
    Saver().SetMasterVolume(volume);
    mixer.SetDecibels(kMasterVolume, ConvertToDecibel(MasterVolume()));
    SetMasterEnable(volume != 0);
}

// Volume 0 also switches music off, but a playing source runs on at -80 dB; any other volume
// switches music on again. Music that was not playing still needs a PlayMusic call to start.
void SoundChannels::SetMusicVolume(float volume) {
    Saver().SetMusicVolume(volume);
    mixer.SetDecibels(kMusicVolume, ConvertToDecibel(MusicVolume()));
    SetMusicEnable(volume != 0);
}

void SoundChannels::SetSFXVolume(float volume) {
    Saver().SetSFXVolume(volume);
    mixer.SetDecibels(kSfxVolume, ConvertToDecibel(SFXVolume()));
    SetSFXEnable(volume != 0);
}

bool SoundChannels::CanStartMusic() const {
    return musicSource && MusicEnable() && !musicSource->IsPlaying();
}

void SoundChannels::PlayMusic(Engine::AudioClip clip, bool fadein, float fadeDuration, bool loop, float volume) {
    if (!CanStartMusic()) return;
    musicSource->clip = std::move(clip);
    musicSource->loop = loop;
    // Without a fade the duration is 0, which still sets the volume; an earlier fade-out may have
    // left it at 0.
    FadeIn(*musicSource, volume, fadein ? fadeDuration : 0);
    musicSource->Play();
}

void SoundChannels::UnpauseMusic(bool fadein, float fadeDuration, float volume) {
    if (!CanStartMusic()) return;
    FadeIn(*musicSource, volume, fadein ? fadeDuration : 0);
    musicSource->Unpause();
}

void SoundChannels::StopMusic(bool fadeout, float fadeDuration, Engine::Action onComplete) {
    EndMusic(&AudioSource::Stop, fadeout ? fadeDuration : 0, std::move(onComplete));
}

void SoundChannels::PauseMusic(bool fadeout, float fadeDuration, Engine::Action onComplete) {
    EndMusic(&AudioSource::Pause, fadeout ? fadeDuration : 0, std::move(onComplete));
}

void SoundChannels::EndMusic(void (AudioSource::*end)(), float fadeSeconds, Engine::Action onComplete) {
    // Whether music was playing is settled at the call, not after the fade. If none was, or there
    // is no source, onComplete still runs, at once.
    const bool playing = musicSource && musicSource->IsPlaying();
    const auto finish = [this, end, playing, onComplete = std::move(onComplete)] {
        if (playing) std::invoke(end, *musicSource);
        if (onComplete) onComplete();
    };
    if (!playing || fadeSeconds <= 0) return finish();
    FadeOut(*musicSource, fadeSeconds, finish);
}

void SoundChannels::PlaySFX(const Engine::AudioClip& clip, float volume) const {
    if (sfxSource && SFXEnable()) sfxSource->PlayOneShot(clip, volume);
}

void SoundChannels::FadeIn(AudioSource& audio, float toVolume, float duration) {
    Host().StartRoutine(IEFadeSound(audio, 0, toVolume, duration, nullptr));
}

void SoundChannels::FadeOut(AudioSource& audio, float duration, Engine::Action onCompleted) {
    Host().StartRoutine(IEFadeSound(audio, audio.Volume(), 0, duration, std::move(onCompleted)));
}

}  // namespace Mosaiq
