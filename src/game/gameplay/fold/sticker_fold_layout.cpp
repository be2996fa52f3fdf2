/*
 * Builds the object tree that a fold works on: the holder carries the markers and the mask, the
 * mask carries the page, and the page carries the flap. The nesting matters, as the mask has to
 * cut both page and flap, and the flap's position is read relative to the page. Init still has to
 * run before the first fold.
 */
#include "engine/ui/mask.h"
#include "game/gameplay/fold/sticker_fold_animation.h"
#include "game/shell/theme/widgets.h"

namespace Mosaiq {
namespace {

using Engine::SceneObject;
using Engine::Vec2;

constexpr Vec2 kPageSize{100, 100};
/// Larger than any sticker together with its flap.
constexpr Vec2 kMaskSize{4000, 4000};

Engine::Image& Side(SceneObject& page, std::string name, Engine::Color color, Vec2 scale) {
    Engine::Image& side = Ui::Sheet(page, std::move(name), At::Centre(0, 0), color);
    side.touchTarget = false;
    side.Transform().SetLocalScale(scale);
    return side;
}

}  // namespace

void BuildStickerFold(SceneObject& root) {
    auto& fold = root.Add<StickerFoldAnimation>();

    SceneObject& holder = root.AddChild("Holder");
    fold.rtHolder = holder.RectTransform();
    fold.startPoint = holder.AddChild("Start").RectTransform();
    fold.movePoint = holder.AddChild("Move").RectTransform();
    fold.endPoint = holder.AddChild("End").RectTransform();

    SceneObject& mask = Ui::Group(holder, "PaperMask", At::Centre(0, 0, kMaskSize));
    mask.Add<Engine::Mask>();
    fold.mask = mask.RectTransform();
    // The mask turns about the middle of its lower edge, which thus becomes the fold line.
    fold.mask->SetPivot({0.5F, 0});

    SceneObject& page = Ui::Group(mask, "MainPage", At::Bottom(0, 0, kPageSize));
    fold.mainRect = page.RectTransform();
    fold.imgFront = Side(page, "Front", Engine::kWhite, {1, 1});

    SceneObject& flap = Ui::Group(page, "Flap", At::Centre(0, 0, kPageSize));
    fold.frontPage = flap.RectTransform();
    // The negative heights mirror both pictures. At 1.1 the shadow stands out by 5 percent of the
    // size on each side of the back.
    fold.imgShadow = Side(flap, "Shadow", Engine::kBlack.WithAlpha(0.22F), {1.1F, -1.1F});
    fold.imgBack = Side(flap, "Back", Theme::kPaper, {1, -1});
    flap.SetActive(false);
}

}  // namespace Mosaiq
