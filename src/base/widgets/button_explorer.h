#pragma once

#include "base/widgets/button_base.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/image.h"

namespace Zeltor::Base {

enum class DisableType { NONE, COLOR, MASK, MATERIAL, SPRITE };

/// A button with a look of its own for being disabled, and a click sound of its own.
class ButtonExplorer : public ButtonBase {
public:
    Engine::Ref<Engine::Image> mainBg;
    bool clickSoundEnable = false;
    Engine::AudioClip clickSoundEffect;

    DisableType disableType = DisableType::NONE;
    Engine::Ref<Engine::SceneObject> disableMask;
    Engine::Color enableColor = Engine::kWhite;
    Engine::Color disableColor = Engine::kBlack;
    Engine::Material enableMat = Engine::Material::Default;
    Engine::Material disableMat = Engine::Material::Default;
    Engine::Sprite enableSprite;
    Engine::Sprite disableSprite;

protected:
    void SetState(bool enable) override;
    void InvokeOnClick() override;
};

}  // namespace Zeltor::Base
