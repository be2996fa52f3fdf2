/*
 * Builds the sub-picture window in code: a backdrop, then a square card and a footer row inside
 * the safe area. The references it sets on the holder are the ones that OnStart and CreatePicture
 * use, so they have to be in place before either runs.
 */
#include "game/gameplay/gameplay_theme.h"
#include "game/gameplay/subpictures/sub_picture_holder.h"
#include "game/shell/theme/buttons.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/widgets.h"
#include "services/dialog/dimmer.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

constexpr float kWindowSide = 960;

}  // namespace

SubPictureHolder& BuildSubPictureHolder(Engine::Scene& scene) {
    Engine::SceneObject& root = Ui::Screen(scene, "SubPictureHolder", Theme::kSubPictureOrder);
    auto& holder = root.Add<SubPictureHolder>();
    // A popup over the window dims the screen no further.
    Services::Dialog::Dim(Ui::Sheet(root, "Backdrop", At::Fill(), Theme::kBackdrop));

    Engine::SceneObject& safe = Ui::SafeArea(root);
    Engine::SceneObject& window =
        Ui::Card(safe, "Window", At::Centre(0, 30, {kWindowSide, kWindowSide}), {.radius = 52});
    holder.pictureHolder = Ui::Group(window, "Pictures", At::Fill()).Transform();
    holder.closeBtn = Ui::CloseCross(window);
    // A child of the safe area, not of the card, so the row lies along the bottom of the screen.
    holder.footerArea =
        Ui::Group(safe, "Footer", At::BottomRow(Theme::kFooterHeight / 2, Theme::kFooterHeight)).Transform();
    return holder;
}

}  // namespace Mosaiq::Gameplay::Scripts
