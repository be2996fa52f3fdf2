/*
 * Builds one tray entry: a backing that stays put and, beside it, a holder with the piece that can
 * be dragged out. It also wires the fold, the canvas and the spawn animation that the piece uses
 * later.
 */
#include "engine/ui/layout/layout_element.h"
#include "game/gameplay/gameplay_theme.h"
#include "game/gameplay/tray/waiting_piece.h"
#include "game/shell/theme/widgets.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

constexpr Engine::Vec2 kEntrySize{230, 214};
constexpr float kGrabMargin = 36;

}  // namespace

void BuildTrayEntry(Engine::SceneObject& root) {
    root.RectTransform().SetSize(kEntrySize);
    root.Add<Engine::LayoutElement>().width = {.preferred = kEntrySize.x};
    Engine::Image& backing = Ui::Picture(root, "Backing", At::Fill());
    backing.color = Theme::kInk;

    // WaitingPiece finds its entry by going up two levels, from Piece to Holder to root, so this
    // nesting must stay.
    Engine::SceneObject& object = Ui::Group(Ui::Group(root, "Holder", At::Fill()), "Piece", At::Fill());
    auto& piece = object.Add<WaitingPiece>();
    piece.coverBlurImg = backing;
    piece.tfWrongLine = Ui::Group(root, "WrongLine", At::Top(0, -Theme::kTrayRise / 2)).Transform();
    piece.stickerFoldPb = {"Fold", BuildStickerFold};
    piece.heldCanvas = object.Add<Engine::Canvas>();
    // Takes effect only while the piece is held, when SetHeld turns overrideSorting on.
    piece.heldCanvas->sortingOrder = Theme::kHeldPieceOrder;
    piece.itemImg = Ui::Picture(object, "Sticker", At::Fill());
    piece.itemImg->touchTarget = true;
    piece.itemImg->hitPadding = Engine::Edges::All(kGrabMargin);

    piece.animSpawnName = "Spawn";
    piece._animator = object.Add<Engine::Animator>();
    // Stored under the name that Spawn plays. The sticker grows from half size past full, to 1.12,
    // and settles at 0.24 seconds, while the backing fades in from 0.1.
    piece._animator->states[piece.animSpawnName] = {
        .tracks = {Engine::Track::Scale(piece.itemImg->Transform(), {{0, 0.5F}, {0.13F, 1.12F}, {0.24F, 1}}),
                   Engine::Track::Alpha(backing, {{0.1F, 0}, {0.24F, 0.16F}})}};
}

}  // namespace Mosaiq::Gameplay::Scripts
