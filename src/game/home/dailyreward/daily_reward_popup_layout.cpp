/*
 * Lays out the daily reward popup: six equal cards in two rows of three, a wide card for the
 * seventh day below them, and the two claim buttons. `BuildDay` makes what all seven share, and
 * the cells are stored in day order, because the popup looks them up by index.
 */
#include "game/home/common/widgets.h"
#include "game/home/dailyreward/daily_reward_popup.h"
#include "game/shell/theme/buttons.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {

using Engine::SceneObject;
using Engine::Vec2;

namespace {

constexpr int kColumns = 3;
constexpr int kPlainDays = 6;
constexpr int kRewardsInBox = 3;
constexpr Vec2 kDaySize{266, 300};
// A card plus its gaps, 296 across and 340 down from one centre to the next.
constexpr Vec2 kPitch = kDaySize + Vec2{30, 40};
constexpr float kFirstRow = -270;

// `iconX` moves the icon, its rays and the amount together, so the wide card can keep them to one
// side.
DailyRewardDisplayer& BuildDay(SceneObject& body, int index, At at, float iconX) {
    SceneObject& card = Ui::Card(body, "Day" + std::to_string(index + 1), at);
    auto& day = card.Add<DailyRewardDisplayer>();
    day.btnSelect = card.Add<Engine::Button>();
    // The negative margins let the highlight stand out beyond the card, so it shows as a frame
    // around it.
    SceneObject& today = Ui::Panel(card, "Today", At::Fill({-8, -16, -8, -8}), Theme::kProgress, 44).Owner();
    Ui::Panel(today, "Inside", At::Fill({12, 20, 12, 12}), Engine::Color::Rgb(0xfff3c4), 32);
    Ui::Rays(today, At::Centre(iconX, 4, {240, 240}), Theme::kProgress.WithAlpha(0.7F));
    day.goHighlightCurrent = today;

    day.txtDay = Ui::Text(card, "Day", "", At::TopRow(-44, 56), 40, Theme::kSoftInk);
    day.imgIcon = Ui::Picture(card, "Icon", At::Centre(iconX, 0, {136, 136}));
    day.txtAmont = Ui::Text(card, "Amount", "", At::Bottom(iconX, 44, {200, 60}), 48);
    return day;
}

void AddClaimedMark(DailyRewardDisplayer& day) {
    day.goClaimed = Ui::Panel(day.Owner(), "Claimed", At::Fill(), Theme::kPanel.WithAlpha(0.55F)).Owner();
    Ui::DoneMark(*day.goClaimed, At::Centre(0, 0, {110, 110}));
}

}  // namespace

void BuildDailyRewardPopup(SceneObject& root) {
    auto& popup = root.Add<DailyRewardPopup>();
    SceneObject& body = Ui::PopupBody(
        popup, {960, 1370}, {.title = "Daily Reward", .dismiss = Ui::Dismiss::ByCross, .ribbon = Theme::kReward});

    popup.dailyRewardCollector = body.Add<DailyRewardCollector>();
    auto& days = popup.dailyRewardCollector->createdDisplayers;
    for (int i = 0; i < kPlainDays; ++i) {
        // Column and row in steps of the pitch, with the middle column at 0. Index 4 is column 1
        // of row 1, so it gets (0, -340) and its centre lies 610 below the top.
        const Vec2 place = Vec2(i % kColumns - 1, -(i / kColumns)) * kPitch;
        days.emplace_back(BuildDay(body, i, At::Top(place.x, kFirstRow + place.y, kDaySize), 0));
    }
    // Spans all three columns: 2 * 296 + 266 = 858 wide. An `iconX` of -296 puts its icon under
    // the first column.
    const At wide = At::Top(0, kFirstRow - 2 * kPitch.y, {2 * kPitch.x + kDaySize.x, kDaySize.y});
    const auto box = days.emplace_back(BuildDay(body, kPlainDays, wide, -kPitch.x));
    // Reaches from -160 to 412 across the card, clear of the icon, which ends at -228.
    SceneObject& inside =
        Ui::Panel(box->Owner(), "Contents", At::Centre(126, -28, {572, 208}), Theme::kPanel, 28).Owner();
    box->claimRewards = Ui::ItemTiles(inside, At::Row(14, 150), kRewardsInBox);
    // Runs after the box's contents are built, so the veil is added to each card after everything
    // it has to cover.
    for (const auto& day : days) AddClaimedMark(*day);

    popup.btnClaim = Ui::PrimaryButton(body, "Claim", At::Bottom(-229, 130));
    popup.btnX2Reward = Ui::RewardButton(body, "Claim x2", At::Bottom(214, 130, {430, Theme::kTouchSize}), "video_ad");
}

}  // namespace Mosaiq
