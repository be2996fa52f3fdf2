/*
 * Builds the widgets of the two completion popups and stores them in the fields that the popup
 * classes work with. BuildCompletion makes the part they share: the titled body, the framed
 * picture, its name and a popper on either side. Each builder then adds its own rewards and a row
 * of buttons below. Both rows are anchored to the bottom edge, so the level popup's buttons move
 * along when its body changes height.
 */
#include "engine/effects/particle_system.h"
#include "engine/ui/layout/line_layout.h"
#include "game/gameplay/popups/complete_daily_popup.h"
#include "game/gameplay/popups/complete_level_popup.h"
#include "game/shell/theme/buttons.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/widgets.h"

namespace Mosaiq {
namespace {

using Engine::SceneObject;
using Engine::Track;
using Engine::Vec2;

// The number of views caps how many rewards are visible, not how many are granted.
constexpr int kStampViews = 4;
constexpr float kStampSize = 148;
constexpr int kRewardViews = 4;
constexpr float kRewardSize = 168;

// The layout places the children side by side around the middle, so the buttons put into it give a
// position of zero and only their size matters.
SceneObject& CentredRow(SceneObject& parent, std::string name, At at, float spacing) {
    SceneObject& row = Ui::Group(parent, std::move(name), at);
    auto& layout = row.Add<Engine::HorizontalLayout>();
    layout.childAlignment = Engine::Align::Centre;
    layout.spacing = spacing;
    return row;
}

/// The popper shakes, and sprays confetti towards the middle; `side` is -1 on the left and 1 on the right.
void AddPopper(CompletionPopup& popup, SceneObject& body, float side) {
    SceneObject& corner = Ui::Group(body, "Popper", At::Top(side * 375, 14, {150, 150}));
    // The left corner keeps its direction, as -(-1) = 1, and the right one is mirrored. One set of
    // confetti angles therefore serves both sides.
    corner.Transform().SetLocalScale({-side, 1});
    Engine::Transform& popper = Ui::Icon(corner, "party", At::Fill()).Transform();
    // Appends to the shared play state, so popup.anim must exist before the first popper is added.
    // The popper stays at scale 0 until 0.2 s, overshoots to 1.25 at 0.36 s and settles at 1 by
    // 0.5 s.
    popup.anim->states[CompletionPopup::kPlayState].tracks.push_back(
        Track::Scale(popper, {{0, 0}, {0.2F, 0}, {0.36F, 1.25F}, {0.5F, 1}}));

    auto& confetti = Ui::Group(corner, "Confetti", At::Centre(0, 0, {20, 20})).Add<Engine::ParticleSystem>();
    confetti.sprite = Ui::IconSprite("rounded_12");
    confetti.palette = {Theme::kAction, Theme::kReward, Theme::kProgress, Engine::Color::Rgb(0xff5fa2)};
    // Over 0.6 seconds this makes about 54 pieces from each corner.
    confetti.birthsPerSecond = 90;
    confetti.durationSeconds = 0.6F;
    confetti.lifeSecondsRange = {1, 1.8F};
    confetti.sizeRange = {16, 30};
    confetti.speedRange = {250, 750};
    // Up and to the right, which the mirrored corner turns into up and to the left.
    confetti.directionDegreesRange = {20, 85};
    confetti.spinRange = {-400, 400};
    confetti.gravity = {0, -900};
    // Plays again at each showing. The reference stays usable because the particle system is a
    // component of the tree, not a local.
    popup.onShowing.Add(&confetti, [&confetti] { confetti.Play(); });
}

/// The celebration, the picture and its name. Whatever else the popup shows goes below them on the body.
SceneObject& BuildCompletion(CompletionPopup& popup, float height, Vec2 largestFrame) {
    SceneObject& body = Ui::PopupBody(popup, {920, height}, {"Completed!", Ui::Dismiss::Never, Theme::kReward});
    SceneObject& frame = Ui::Card(body, "Frame", At::Top(0, -450, {536, 688}));
    // The card's starting size is only provisional: FitFrameToPicture resizes it within this limit
    // once the picture is known. The picture's inset of 18 on each side is the margin of 36 that
    // is kept.
    popup.largestFrame = largestFrame;
    popup.pictureImg = Ui::Thumbnail(frame, "Picture", At::Fill(18));
    popup.pictureTxt = Ui::Text(body, "Name", "", At::TopRow(-872, 90, 40), Theme::kTitleText);
    popup.anim = popup.Owner().Add<Engine::Animator>();
    for (const float side : {-1.0F, 1.0F}) AddPopper(popup, body, side);
    return body;
}

void BuildStamps(CompleteLevelPopup& popup, SceneObject& body) {
    // The row's height of 240 is also the difference between the popup's full and minimum heights,
    // so these numbers have to change together.
    SceneObject& stamps = Ui::Group(body, "Stamps", At::TopRow(-1050, 240));
    popup.goStamps = stamps;
    popup.txtNumberStamp = Ui::Text(stamps, "Sentence", "", At::TopRow(-30, 60, 40), 40, Theme::kSoftInk);
    popup.ClaimItemDisplayers = Ui::ItemTiles(stamps, At::BottomRow(90, kStampSize), kStampViews, false);
}

}  // namespace

void BuildCompleteLevelPopup(SceneObject& root) {
    auto& popup = root.Add<CompleteLevelPopup>();
    // Replaces the defaults in the class. The body is built at full height, and ShowStamps picks
    // one of the two when the popup appears.
    popup.minHeight = 1170;
    popup.fullHeight = 1410;
    // The download button stands beside the picture.
    SceneObject& body = BuildCompletion(popup, popup.fullHeight, {536, 688});
    // ShowStamps sets the height on this rectangle.
    popup.rtPopup = body.RectTransform();

    popup.btnDownload = Ui::IconButton(body, "download", At::TopRight(-98, -728), Theme::kAction);
    Ui::Badge(popup.btnDownload->Owner(), "Ad", "AD", At::TopRight(-20, 4, {76, 52}), Theme::kReward);
    BuildStamps(popup, body);

    SceneObject& buttons = CentredRow(body, "Buttons", At::BottomRow(126, Theme::kTouchSize), 28);
    popup.mainMenuBtn = Ui::IconButton(buttons, "home", At::Centre(0, 0));
    popup.ClaimRewardBtn = Ui::RewardButton(buttons, "Claim", At::Centre(0, 0, {350, Theme::kTouchSize}), "medal");
    popup.nextBtn = Ui::PrimaryButton(buttons, "Next", At::Centre(0, 0, {280, Theme::kTouchSize}));
}

void BuildCompleteDailyPopup(SceneObject& root) {
    auto& popup = root.Add<CompleteDailyPopup>();
    // The height is fixed here. The frame may grow to 760 wide, against 536 in the level popup,
    // since no button stands beside it.
    SceneObject& body = BuildCompletion(popup, 1390, {760, 688});
    popup.ClaimItemDisplayers = Ui::ItemTiles(body, At::TopRow(-1020, kRewardSize), kRewardViews);

    SceneObject& buttons = CentredRow(body, "Buttons", At::BottomRow(126, Theme::kTouchSize), 28);
    popup.x2RewardBtn = Ui::RewardButton(buttons, "Get more", At::Centre(0, 0, {420, Theme::kTouchSize}), "video_ad");
    popup.nextBtn = Ui::PrimaryButton(buttons, "Continue", At::Centre(0, 0, {340, Theme::kTouchSize}));
}

}  // namespace Mosaiq
