/*
 * Builds the home scene's picture panel: a heading, a framed picture cut into a grid of pieces,
 * and a play button under it. BuildPicturePanel works from the outside in and hands each new
 * object to the displayer that will use it. The frame is laid out at one fixed size and ScaleToFit
 * fits it to the room, so the layout numbers here are unscaled. A small component then moves the
 * button each late frame to follow the frame's scaled height.
 */
#include "engine/ui/mask.h"
#include "game/home/common/widgets.h"
#include "game/home/picture/picture_panel.h"
#include "game/shell/theme/buttons.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/scale_to_fit.h"

namespace Mosaiq {

using Engine::SceneObject;
using Engine::Vec2;

namespace {

constexpr Vec2 kPictureSize{780, 1014};
// Columns by rows, so there are six pieces.
constexpr Engine::Vec2i kPieceGrid{2, 3};
constexpr float kFrame = 18;
constexpr float kSeam = 6;
/// From the panel's bottom: the room of the picture, and the middle of the button under it.
constexpr float kRoomBottom = 230;
constexpr float kPlayBottom = 130;

/// On a tall screen the picture is as wide as it can be and leaves room above and below it. The button keeps close
/// under it, so that the two stand together in the middle of the room they share.
class PlayUnderPicture : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> room;
    Engine::Ref<Engine::RectTransform> frame;
    Engine::Ref<Engine::RectTransform> button;

protected:
    void OnLateFrame() override {
        // The frame's own size does not change with its scale, so the height it takes up is worked
        // out here. With a scale of 1 and a room 1250 high, the 1050 of the frame leaves 200 to
        // spare.
        const float spare = room->Size().y - frame->Size().y * ScaleToFit::Of(frame->Size(), room->Size());
        // The frame is centred, so half of the spare height lies under it. Raising the button by
        // that half keeps its middle 100 below the frame (230 - 130); with 200 to spare it stands
        // at 230. A negative spare counts as 0, so the button never sinks below its resting place.
        button->SetAnchoredPosition({0, kPlayBottom + std::max(spare, 0.0F) / 2});
    }
};

PieceItemDisplayer& BuildPiece(SceneObject& picture, int index) {
    // Pieces count from the top left, but anchors count from the bottom, so the row is turned
    // over. Index 0 gives cell (0, 2); index 3 gives (1, 1), with anchors from (1/2, 1/3) to (1,
    // 2/3).
    const Vec2 cell(index % kPieceGrid.x, kPieceGrid.y - 1 - index / kPieceGrid.x);
    const At place{.anchorMin = cell / Vec2(kPieceGrid), .anchorMax = (cell + 1.0F) / Vec2(kPieceGrid)};
    SceneObject& root = Ui::Group(picture, "Piece" + std::to_string(index + 1), place);
    root.Add<Engine::Mask>();
    auto& piece = root.Add<PieceItemDisplayer>();
    piece.imgMap = Ui::Picture(root, "Map", At::Centre(0, 0));
    piece.goBlacks = Ui::Sheet(root, "Shade", At::Fill(), Ui::kLockedShade).Owner();

    ThemedButton& button = Ui::MakeButton(root);
    piece.btnSelect = button;
    piece.goLock = Ui::Icon(button.Face(), "lock", At::Centre(0, 44, {120, 120})).Owner();
    piece.txtStickerProgress = Ui::Counter(button.Face(), "Stickers", At::Centre(0, -72), "star");
    // The counter hands back its label, so the object that holds the label is reached through its
    // parent.
    piece.goStickerProgress = piece.txtStickerProgress->Owner().Parent();
    piece.goButtonPlay = Ui::Icon(button.Face(), "circle", At::Centre(0, 0, {150, 150}), Theme::kAction).Owner();
    Ui::Icon(*piece.goButtonPlay, "play", At::Fill(38));
    return piece;
}

void BuildSeams(SceneObject& picture) {
    // 390 by 338 for each piece, which puts one upright seam at 390 and two level ones at 338 and
    // 676.
    const Vec2 pitch = kPictureSize / Vec2(kPieceGrid);
    // The seams lie across the edges of the pieces and must not take the touches meant for them.
    const auto seam = [&picture](At at) { Ui::Sheet(picture, "Seam", at, Theme::kCard).touchTarget = false; };
    for (float column = 1; column < kPieceGrid.x; ++column)
        seam(At::Left(pitch.x * column, 0, {kSeam, kPictureSize.y}));
    for (float row = 1; row < kPieceGrid.y; ++row) seam(At::BottomRow(pitch.y * row, kSeam));
}

}  // namespace

void BuildPicturePanel(SceneObject& root) {
    auto& panel = root.Add<PicturePanel>();
    SceneObject& body = Ui::PanelBody(panel);
    auto& view = body.Add<PictureItemDisplayer>();
    panel.PictureItemDisplayer = view;
    Ui::Heading(body, "The Big Picture", "Open every piece to play the whole picture");

    SceneObject& room =
        Ui::Group(body, "Room", At::Fill({Theme::kMargin, kRoomBottom, Theme::kMargin, Ui::kHeadingHeight}));
    // The border goes round all four sides, which makes the card 816 by 1050; filling it less the
    // same border gives the picture its 780 by 1014 again.
    SceneObject& frame = Ui::Card(room, "Frame", At::Centre(0, 0, kPictureSize + 2 * kFrame), {.radius = 28});
    frame.Add<ScaleToFit>();
    view.imgMap = Ui::Picture(frame, "Picture", At::Fill(kFrame));
    // The order matters: `pieces[i]` is the cell that BuildPiece works out from `i`.
    for (int i = 0; i < kPieceGrid.x * kPieceGrid.y; ++i) view.pieces.emplace_back(BuildPiece(view.imgMap->Owner(), i));
    BuildSeams(view.imgMap->Owner());

    view.btnPlay = Ui::PrimaryButton(body, "Play all", At::Bottom(0, kPlayBottom, {480, Theme::kTouchSize}));
    auto& keeper = body.Add<PlayUnderPicture>();
    keeper.room = room.RectTransform();
    keeper.frame = frame.RectTransform();
    keeper.button = view.btnPlay->Owner().RectTransform();
}

void BuildDetailPieceItemPopup(SceneObject& root) {
    BuildNeededStickers(root.Add<DetailPieceItemPopup>());
}

}  // namespace Mosaiq
