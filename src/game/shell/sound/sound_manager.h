#pragma once

#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace Mosaiq {

class SoundMangerSaver;

namespace SoundHelper {

/// From a fraction: 1 is 0 dB and 0 is -80 dB.
float ConvertToDecibel(float value);

}  // namespace SoundHelper

/// What every sound manager does: one track of music and any number of effects, at the player's volumes.
/// Until `Setup` every channel counts as off, and no volume may be read or set.
class SoundChannels {
public:
    static constexpr auto kMasterVolume = "MasterVolume";
    static constexpr auto kMusicVolume = "MusicVolume";
    static constexpr auto kSfxVolume = "SFXVolume";

    /// Exposes the three volumes above.
    Engine::AudioMixer mixer;
    Engine::Ref<Engine::AudioSource> musicSource;
    Engine::Ref<Engine::AudioSource> sfxSource;

    virtual ~SoundChannels() = default;

    /// The saver stays for good. Changes are written to it; storing them is up to the caller.
    void Setup(SoundMangerSaver& settings);
    /// Applies the saved settings to the mixer.
    void Load();

    // Music and effects are off while the master is.
    bool MasterEnable() const;
    bool MusicEnable() const;
    bool SFXEnable() const;
    void SetMasterEnable(bool enable) const;
    void SetMusicEnable(bool enable) const;
    void SetSFXEnable(bool enable) const;

    // From 0 to 1. Setting one also switches its channel: off at 0, and on otherwise.
    float MasterVolume() const;
    float MusicVolume() const;
    float SFXVolume() const;
    void SetMasterVolume(float volume);
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);

    /// A track that is playing is never restarted or replaced.
    void PlayMusic(Engine::AudioClip clip, bool fadein, float fadeDuration, bool loop, float volume);
    void StopMusic(bool fadeout, float fadeDuration, Engine::Action onComplete = {});
    void PauseMusic(bool fadeout, float fadeDuration, Engine::Action onComplete = {});
    void UnpauseMusic(bool fadein, float fadeDuration, float volume);
    void PlaySFX(const Engine::AudioClip& clip, float volume = 1) const;

    // A later fade does not cancel an earlier one.
    void FadeIn(Engine::AudioSource& audio, float toVolume, float duration);
    void FadeOut(Engine::AudioSource& audio, float duration, Engine::Action onCompleted);

private:
    /// The component that runs the fades.
    virtual Engine::Component& Host() = 0;

    SoundMangerSaver& Saver() const;
    bool CanStartMusic() const;
    void EndMusic(void (Engine::AudioSource::*end)(), float fadeSeconds, Engine::Action onComplete);

    SoundMangerSaver* saver = nullptr;
};

}  // namespace Mosaiq
