#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays its clip, and any number of one-shots over it. It is silent while it is inactive or disabled.
class AudioSource : public Component {
public:
    // Read by `Play`.
    AudioClip clip;
    bool loop = false;
    /// Without a group the source plays at its own volume.
    std::shared_ptr<const AudioGroup> output;

    float Volume() const { return volume; }
    /// From 0 to 1; what is already playing follows.
    void SetVolume(float value);

    /// Starts the clip from its beginning.
    void Play();
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    // These three reach the one-shots too.
    void Pause() { SetPaused(true); }
    void Unpause() { SetPaused(false); }
    void Stop();
    /// Goes by the engine's real time, so it answers alike with and without a sound card. False after `Pause`.
    bool IsPlaying() const;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    struct Voice {
        AudioDevice::VoiceId id;
        bool isOneShot;
        float volumeScale;
        double secondsLeft;
        bool paused = false;
    };

    void StartVoice(const AudioClip& sound, bool isOneShot, float volumeScale);
    void SetPaused(bool paused);
    void UpdateDevice() const;
    float Gain(float volumeScale) const;

    float volume = 1;
    std::vector<Voice> voices;
};

}  // namespace Engine
