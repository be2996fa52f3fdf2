#include "base/widgets/button_explorer.h"

#include "base/singletons/singleton_component.h"
#include "engine/audio/audio_source.h"

namespace Zeltor::Base {
namespace {

/// Plays the clicks of all buttons, since a click often hides the button that made it.
class ButtonSounds : public SingletonFreeAlive<ButtonSounds> {
public:
    void Play(const Engine::AudioClip& clip) { Owner().GetOrAdd<Engine::AudioSource>().PlayOneShot(clip); }
};

}  // namespace

void ButtonExplorer::SetState(bool enable) {
    if (disableType == DisableType::MASK && disableMask) disableMask->SetActive(!enable);
    if (!mainBg) return;
    if (disableType == DisableType::COLOR) mainBg->color = enable ? enableColor : disableColor;
    if (disableType == DisableType::MATERIAL) mainBg->material = enable ? enableMat : disableMat;
    if (disableType == DisableType::SPRITE) mainBg->sprite = enable ? enableSprite : disableSprite;
}

void ButtonExplorer::InvokeOnClick() {
    if (clickSoundEnable && clickSoundEffect) ButtonSounds::Instance()->Play(clickSoundEffect);
}

}  // namespace Zeltor::Base
