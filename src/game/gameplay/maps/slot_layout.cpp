/*
 * Builds the stickers' slots on a picture, each with its number, its marker, its hitbox and, where
 * it opens a sub-picture, a hint. BuildSlots creates them in drawing order but returns them by
 * file index, so callers can use a position in the file as the slot's id. Both the board and the
 * sub-pictures are built through it. The marker and the hint start inactive; the StickerPiece
 * keeps references to them so that they can be switched on during play.
 */
#include "game/gameplay/maps/slot_layout.h"

#include <numeric>

#include "engine/assets/assets.h"
#include "engine/ui/canvas_group.h"
#include "game/gameplay/fold/sticker_fold_animation.h"
#include "game/gameplay/gameplay_theme.h"
#include "game/shell/theme/widgets.h"

namespace Mosaiq {
namespace {

using Engine::SceneObject;
using Engine::Track;
using Engine::Vec2;
using Gameplay::Scripts::StickerPiece;

// Font size for a number as a share of its circle: a numberSize of 50 gives digits of size 30.
constexpr float kDigitsPerDiameter = 0.6F;
constexpr Vec2 kMarkerSize{96, 96};
/// The tray pulls a marker in from wherever it is; from here, into its top right corner.
constexpr Vec2 kFarTopRight{1000, 1000};
constexpr Vec2 kHintSize{88, 88};
constexpr Vec2 kHintHandSize{170, 170};
constexpr float kHintHandX = 20;
// The hand bobs between these heights below the hint's middle.
constexpr float kHintHandHigh = -100;
// With the high point at -100, the hand travels 35 units down and back. The low point also sets
// how far the hint's reach extends.
constexpr float kHintHandLow = -135;

/// Belongs to the game and not to the picture, so a screenshot leaves it out.
class HintImage : public Engine::Image {
public:
    using Image::Image;

    void CopyTo(SceneObject& /*target*/) const override {}
};

// Zero is a valid id, so only negative values, such as the default -1, mean a slot directly on the
// board.
bool IsInSubPicture(const MapFile::Slot& slot) {
    return slot.customId >= 0;
}

HintImage& HintIcon(SceneObject& parent, const std::string& icon, At at) {
    return Ui::Group(parent, icon, at).Add<HintImage>(Ui::IconSprite(icon));
}

// Sets the order but leaves overrideSorting to the caller: the hint switches it on, while the
// hitbox keeps the canvas's own setting.
Engine::Canvas& AddRaisedCanvas(SceneObject& object) {
    object.Add<Engine::Raycaster>();
    auto& canvas = object.Add<Engine::Canvas>();
    canvas.sortingOrder = Theme::kAboveStickersOrder;
    return canvas;
}

Engine::Label& BuildNumber(SceneObject& parent, const MapFile::Slot& source) {
    const At place = At::Centre(source.numberOffset.x, source.numberOffset.y, Vec2(source.numberSize));
    SceneObject& number = Ui::Group(parent, "Number", place);
    auto& canvas = number.Add<Engine::Canvas>();
    canvas.sortingOrder = Theme::kNumbersOrder;
    // On the board the numbers are sorted by their own order; in a sub-picture the flag is off, so
    // they stay with the canvas they belong to.
    canvas.overrideSorting = !IsInSubPicture(source);
    number.Add<Engine::Image>(Ui::IconSprite("circle"));
    number.Add<Engine::Image>(Ui::IconSprite("ring")).color = Theme::kSoftInk.WithAlpha(0.55F);
    auto& label = number.Add<Engine::Label>("", source.numberSize * kDigitsPerDiameter, Theme::kInk);
    label.wrap = false;
    return label;
}

void BuildMarker(StickerPiece& slot) {
    slot.circleImg = Ui::Icon(slot.Owner(), "circle", At::Centre(kFarTopRight.x, kFarTopRight.y, kMarkerSize));
    SceneObject& marker = slot.circleImg->Owner();
    // Inset by 5, so the white circle behind it shows as a rim.
    Ui::Icon(marker, "circle", At::Fill(5), Theme::kAction);
    slot.circleIndexTxt = Ui::Text(marker, "Label", "", At::Fill(), Theme::kButtonText, Engine::kWhite);
    slot.circleIndexTxt->wrap = false;
    marker.SetName("Marker");
    marker.SetActive(false);
}

/// A small glass says that the sticker opens; a tapping hand, that it should be opened now.
SceneObject& BuildHint(StickerPiece& slot, Vec2 place) {
    SceneObject& hint = Ui::Group(slot.Owner(), "Hint", At::Centre(place.x, place.y, kHintSize));
    AddRaisedCanvas(hint).overrideSorting = true;
    // The wave is added first and so lies behind the badge: it becomes visible only as it grows
    // past the badge's edge.
    HintImage& wave = HintIcon(hint, "circle", At::Fill());
    wave.color = Theme::kProgress;
    HintIcon(hint, "circle", At::Fill());
    HintIcon(hint, "glass", At::Fill(16));
    HintImage& hand = HintIcon(hint, "hand", At::Centre(kHintHandX, kHintHandHigh, kHintHandSize));
    auto& handFade = hand.Owner().Add<Engine::CanvasGroup>();
    // Neither the hand nor the spreading wave takes touches, since both go beyond the badge.
    hand.touchTarget = wave.touchTarget = false;
    // The hand is wider than the badge; the fading wave may go further.
    const float top = kHintSize.y / 2, bottom = kHintHandLow - kHintHandSize.y / 2;
    // An empty rectangle around badge and hand. The top is 88 / 2 = 44 and the bottom is -135 -
    // 170 / 2 = -220, so it is 264 high with its centre at y = -88, and as wide as the hand, 170,
    // around x = 20.
    slot.hintReach =
        Ui::Group(hint, "Reach", At::Centre(kHintHandX, (top + bottom) / 2, {kHintHandSize.x, top - bottom}))
            .RectTransform();

    auto& states = hint.Add<Engine::Animator>().states;
    // Single keys at time 0 hide the hand and the wave at once, which also clears whatever the
    // beckoning loop had left showing.
    states[StickerPiece::kHintRests] = {.tracks = {Track::Fade(handFade, {{0, 0}}), Track::Alpha(wave, {{0, 0}})}};
    // A loop of one second: the hand dips and returns, while the wave grows to three times its
    // size and fades out. It ends where it can restart without a jump, the hand back up and the
    // wave invisible.
    states[StickerPiece::kHintBeckons] = {
        .tracks = {Track::Fade(handFade, {{0, 1}}),
                   Track::Y(hand.Transform(), {{0, kHintHandHigh}, {0.5F, kHintHandLow}, {1, kHintHandHigh}}),
                   Track::Alpha(wave, {{0, 1}, {1, 0}}), Track::Scale(wave.Transform(), {{0, 1}, {1, 3}})},
        .loop = true};
    hint.SetActive(false);
    return hint;
}

StickerPiece& BuildSlot(SceneObject& picture, const MapFile::Slot& source) {
    SceneObject& object = Ui::Group(picture, source.name, At::Centre(source.centre.x, source.centre.y, source.size));
    auto& slot = object.Add<StickerPiece>();
    slot.pictureSprite = Engine::Assets::LoadSprite(source.pictureSprite);
    slot.emptySprite = Engine::Assets::LoadSprite(source.emptySprite);
    // Only the path is kept for the white border, whereas the two sprites above are loaded now.
    slot.whiteBorderSpritePath = source.whiteBorderSprite;
    slot.itemImg = object.Add<Engine::Image>(slot.emptySprite);
    slot.isSubSticker = source.isSubSticker;
    slot.customId = source.customId;
    slot.myNumberTxt = BuildNumber(object, source);
    BuildMarker(slot);
    // Added after the number and the marker, a clear sheet over the slot's whole area.
    slot.myHitbox = AddRaisedCanvas(Ui::Sheet(object, "Hitbox", At::Fill(), Engine::kClear).Owner());
    // A sub-sticker without a custom id is such a twin. It keeps its place in the returned list
    // but is transparent and lets touches through.
    if (source.isSubSticker && !IsInSubPicture(source)) {
        // The board's twin of a slot in a sub-picture is only counted.
        auto& unseen = object.Add<Engine::CanvasGroup>();
        unseen.alpha = 0;
        unseen.blocksTouches = false;
    }
    return slot;
}

}  // namespace

std::vector<Engine::Ref<StickerPiece>> BuildSlots(SceneObject& picture, const std::vector<MapFile::Slot>& slots,
                                                  const std::vector<Engine::Template>& subPictures) {
    std::vector<std::size_t> backToFront(slots.size());
    std::iota(backToFront.begin(), backToFront.end(), 0);
    // Sorts indices and not slots, so the ids survive. Orders {2, 0, 1} give {1, 2, 0}: slot 1 is
    // built first and ends up at the back. The stable sort keeps slots of equal order as the file
    // has them.
    std::ranges::stable_sort(backToFront, {}, [&](std::size_t id) { return slots[id].order; });

    const Engine::Template fold("Fold", BuildStickerFold);
    std::vector<Engine::Ref<StickerPiece>> built(slots.size());
    for (const std::size_t id : backToFront) {
        // Stored under its file index, whatever its turn in the drawing order.
        StickerPiece& slot = *(built[id] = BuildSlot(picture, slots[id]));
        slot.stickerFoldPb = fold;
        if (slots[id].subPicture < 0) continue;
        // Throws if the file names a sub-picture that it doesn't contain.
        slot.subStickerPb = subPictures.at(slots[id].subPicture);
        slot.subPieceHint = BuildHint(slot, slots[id].numberOffset);
    }
    return built;
}

}  // namespace Mosaiq
