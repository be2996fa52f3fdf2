#pragma once

#include <map>

#include "engine/core/global.h"
#include "engine/ui/controls/button.h"
#include "game/gameplay/subpictures/sub_sticker_piece.h"

namespace Engine {
class Scene;
}

namespace Mosaiq::Gameplay::Scripts {

/// The window over the board in which a sub-picture is shown. It keeps every one for the rest of the level.
class SubPictureHolder : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> pictureHolder;
    Engine::Ref<Engine::Button> closeBtn;
    /// Where the tray stands while the window is open.
    Engine::Ref<Engine::Transform> footerArea;

    static Engine::Signal<>& OnHide() { return Engine::Global<Events>().onHide; }

    Engine::Transform& FooterArea() const { return *footerArea; }
    bool IsActive() const { return isActive; }
    SubStickerPiece& CreatePicture(int id, const Engine::Template& recipe);
    void Open();
    void Open(int id);
    void Hide();
    /// Reveals the picture, then closes the window if that still shows it.
    void PlayAnimComplete(int id, Engine::Delegate<> onCompleted = {});
    void OnClickCloseBtn() { Hide(); }

protected:
    void OnStart() override;

private:
    struct Events {
        Engine::Signal<> onHide;
    };

    std::map<int, Engine::Ref<SubStickerPiece>> myPictures;
    Engine::Ref<SubStickerPiece> curPicture;
    bool isActive = false;
};

SubPictureHolder& BuildSubPictureHolder(Engine::Scene& scene);

}  // namespace Mosaiq::Gameplay::Scripts
