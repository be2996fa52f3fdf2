/*
 * Names the game's clips and plays them through the sound channels it inherits. The channels need
 * a component to run their fades on, and the SoundManager template supplies it by returning itself
 * as the host. BuildSoundManager fills in the clips, mixer and sources.
 */
#pragma once

#include "base/singletons/singleton_component.h"
#include "game/shell/sound/once_per_frame.h"
#include "game/shell/sound/sound_manager.h"

namespace Mosaiq {

template <class T>
class SoundManager : public Zeltor::Base::SingletonBindAlive<T>, public SoundChannels {
    Engine::Component& Host() override { return *this; }
};

/// The game's music and effects, by name.
class MQSoundManager : public SoundManager<MQSoundManager> {
public:
    static constexpr float kMusicFadeSeconds = 3;

    Engine::AudioClip background;
    Engine::AudioClip clickAndPoint;
    Engine::AudioClip congratulations;
    Engine::AudioClip correctSticker;
    Engine::AudioClip unlock;
    Engine::AudioClip wrongSticker;
    Engine::AudioClip star;

    // Loops at full source volume; the player's own level is applied by the mixer. Nothing happens
    // if music is off or already playing.
    void PlayBackground(bool fadein, float fadeDuration) { PlayMusic(background, fadein, fadeDuration, true, 1); }
    void PlayClickAndPoint() {
        if (click.Take()) PlaySFX(clickAndPoint);
    }
    void PlayCorrectSticker() const { PlaySFX(correctSticker); }
    void PlayWrongSticker() const { PlaySFX(wrongSticker); }
    void PlayUnlock() const { PlaySFX(unlock); }
    void PlayCongratulations() const { PlaySFX(congratulations); }
    /// Silent: five stars land after every sticker.
    void PlayStarMovedToGift() const {}

private:
    OncePerFrame click;
};

/// With its mixer, sources and clips.
void BuildSoundManager(Engine::SceneObject& root);

}  // namespace Mosaiq
