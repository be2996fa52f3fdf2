#pragma once

#include "engine/input/input.h"
#include "game/gameplay/hud/gameplay_ui.h"
#include "game/gameplay/subpictures/sub_picture_holder.h"
#include "modules/hud/hud.h"

namespace Mosaiq::Gameplay::Scripts {

/// The lowest layer of a level. A back key that no popup took closes the sub-picture, or else acts as the home button.
class BackKeyLayer : public Zeltor::OtherModules::HUD::HUD {
public:
    Engine::Ref<SubPictureHolder> subPictureHolder;

    bool OnUpdate() override {
        if (!Engine::Input::WasPressed(Engine::Key::Back)) return false;
        subPictureHolder->IsActive() ? subPictureHolder->OnClickCloseBtn() : GameplayUI::OnClickHome();
        return true;
    }
};

}  // namespace Mosaiq::Gameplay::Scripts
