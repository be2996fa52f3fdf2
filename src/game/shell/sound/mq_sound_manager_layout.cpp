/*
 * Sets up the sound manager on the given root: a mixer whose music and effects groups both sit
 * under the master group, one source for each, and the clips loaded by name.
 */
#include "game/shell/sound/click_sound_trigger.h"
#include "game/shell/sound/mq_sound_manager.h"
#include "services/dialog/dialog.h"

namespace Mosaiq {

void BuildSoundManager(Engine::SceneObject& root) {
    using Engine::Assets::LoadClip;
    auto& sound = root.Add<MQSoundManager>();
    const auto master = sound.mixer.AddGroup(SoundChannels::kMasterVolume);
    sound.musicSource = root.Add<Engine::AudioSource>();
    sound.musicSource->output = sound.mixer.AddGroup(SoundChannels::kMusicVolume, master);
    sound.sfxSource = root.Add<Engine::AudioSource>();
    sound.sfxSource->output = sound.mixer.AddGroup(SoundChannels::kSfxVolume, master);

    sound.background = LoadClip("background");
    sound.clickAndPoint = LoadClip("click_and_point");
    sound.congratulations = LoadClip("congratulations");
    sound.correctSticker = LoadClip("correct_sticker");
    sound.unlock = LoadClip("unlock");
    sound.wrongSticker = LoadClip("wrong_sticker");
    sound.star = LoadClip("star");

    // Dialog clicks get the same sound and pop as buttons that carry a ClickSoundTrigger.
    Services::Dialog::OnAnyButtonClick().Add(&sound, &ClickSoundTrigger::OnClickTrigger);
}

}  // namespace Mosaiq
