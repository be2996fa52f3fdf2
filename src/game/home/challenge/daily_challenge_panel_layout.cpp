/*
 * Builds the daily challenge panel out of two cards, the selected day above and the month's
 * calendar below, and hands the widgets that change to `DailyChallengePanel`. The cards start at
 * fixed shares of the body. `CalendarFit` then re-anchors both in its late frame, from the body's
 * size and the number of day cells that are showing. The constants for margins, padding and shares
 * are used by the builders and by that calculation alike, so a change to one of them moves both
 * together.
 */
#include "base/layout/auto_expand_grid_layout_group.h"
#include "game/home/challenge/daily_challenge_panel.h"
#include "game/home/common/widgets.h"
#include "game/shell/theme/buttons.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {

using Engine::SceneObject;

namespace {

constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Sizes the weekday row, the grid's columns and the week count, so the three can't disagree.
constexpr int kDaysInWeek = std::size(kWeekdays);
/// The share of the panel's height that the calendar takes, and of the day card's width that its picture does.
constexpr float kCalendarShare = 0.7F;
constexpr float kPictureShare = 0.33F;
/// Height over width of a map's picture.
constexpr float kPictureAspect = 1.3F;
/// Until the month is known.
constexpr int kMostWeeks = 6;
constexpr float kCalendarPadding = 18;
/// Above the days: the month and the weekdays.
constexpr float kCalendarTop = 168;
constexpr Engine::Edges kSelectedDayMargins{Theme::kMargin, 18, Theme::kMargin, 8};
constexpr Engine::Edges kCalendarMargins{Theme::kMargin, 62, Theme::kMargin, 18};
constexpr Engine::Edges kPictureMargins{18, 18, 0, 18};

/// The part of the parent between two of its points, less these margins.
At Between(Engine::Vec2 min, Engine::Vec2 max, Engine::Edges margins) {
    // `Fill` supplies the margins and only the anchors are replaced, so the margins are measured
    // from the two points and not from the parent's edges.
    At at = At::Fill(margins);
    at.anchorMin = min;
    at.anchorMax = max;
    return at;
}

/// On a tall screen the shares of the panel would stretch the days into columns and crop the day's picture to a
/// strip. Each card stops growing at its own shape instead, and the two stand together in the middle of the panel.
class CalendarFit : public Engine::Component {
public:
    // All three are set by `BuildDailyChallengePanel`. `days` is the grid's own transform, whose
    // children are the day cells.
    Engine::Ref<Engine::RectTransform> selectedDay;
    Engine::Ref<Engine::RectTransform> calendar;
    Engine::Ref<Engine::Transform> days;

protected:
    // Recomputed in the late frame and not once, because the month, and with it the number of
    // rows, can change while the panel stands. With cards 1016 wide, a day is (1016 - 36) / 7 =
    // 140 wide, so six weeks need 6 * 140 + 168 + 18 + 18 + 62 = 1106 of height. In a room 2000
    // high that is a share of 0.553, below the limit of 0.7.
    void OnLateFrame() override {
        const Engine::Vec2 room = RectTransform().Size();
        // Both shares are divided by this height, so a body that has no size yet keeps the anchors
        // it was built with.
        if (room.y <= 0) return;
        const float cardWidth = room.x - kCalendarMargins.left - kCalendarMargins.right;
        const float dayWidth = (cardWidth - 2 * kCalendarPadding) / kDaysInWeek;
        // The height at which the days are square: rows times a day's width, plus the space above
        // and below them in the card. The card's margins count too, because the anchors enclose
        // them.
        const float calendarMost = static_cast<float>(Weeks()) * dayWidth + kCalendarTop + kCalendarPadding +
                                   kCalendarMargins.bottom + kCalendarMargins.top;
        // The picture's share is taken from the card's width and its left margin comes off that. A
        // card 1016 wide gives 0.33 * 1016 - 18, about 317, so the picture is about 412 high and
        // this card needs about 474 with its margins.
        const float pictureWidth = kPictureShare * cardWidth - kPictureMargins.left;
        const float selectedMost = kPictureAspect * pictureWidth + kPictureMargins.bottom + kPictureMargins.top +
                                   kSelectedDayMargins.bottom + kSelectedDayMargins.top;

        // The fixed shares are upper limits. On a short screen both apply, the shares add up to 1
        // and `bottom` is 0, which is the layout the cards were built with. On a taller one,
        // shares of 0.553 and 0.237 leave 0.21, so 0.105 stays free below the cards and as much
        // above.
        const float calendarShare = std::min(kCalendarShare, calendarMost / room.y);
        const float selectedShare = std::min(1 - kCalendarShare, selectedMost / room.y);
        const float bottom = (1 - calendarShare - selectedShare) / 2;
        // The top of the calendar is the bottom of the selected day's card, so the free space
        // never opens between them.
        calendar->SetAnchors({0, bottom}, {1, bottom + calendarShare});
        selectedDay->SetAnchors({0, bottom + calendarShare}, {1, bottom + calendarShare + selectedShare});
    }

private:
    /// The rows that the month's days take, with the blanks before its first.
    int Weeks() const {
        // Counts active children only, so cells that are switched off add no row.
        const auto shown = std::ranges::count_if(
            days->Children(), [](const Engine::Transform* day) { return day->Owner().IsActiveSelf(); });
        // Rounds up to whole weeks: 31 days after 6 blanks are 37 cells, and (37 + 6) / 7 gives 6
        // rows, while 28 days without blanks give 4. With no cell showing, it assumes the longest
        // month, so the calendar doesn't collapse to its header.
        return shown == 0 ? kMostWeeks : static_cast<int>((shown + kDaysInWeek - 1) / kDaysInWeek);
    }
};

// The template for one cell, passed to the collector as a function. It leaves the number empty and
// hands over a sprite for each state, since the day isn't known here.
void BuildDay(SceneObject& root) {
    auto& day = root.Add<ChallengeDayDisplayer>();
    ThemedButton& button = Ui::MakeButton(root);
    day.btnSelect = button;
    day.imgBG = Ui::Panel(button.Face(), "Background", At::Fill(7), Engine::kWhite, 24);
    day.disableBGSprite = Ui::IconSprite("day_past");
    day.currentBGSprite = Ui::IconSprite("day_today");
    day.incomingBGSprite = Ui::IconSprite("day_later");
    day.completedBGSprite = Ui::IconSprite("day_completed");
    day.txtDay = Ui::Text(button.Face(), "Number", "", At::Fill());
    day.rtSelected = Ui::Group(button.Face(), "Selected", At::Fill()).RectTransform();
    day.goClaimed = Ui::DoneMark(button.Face(), At::TopRight(-24, -24, {48, 48}));
}

// The weekday columns and the grid below use the same side padding and the same column count,
// which keeps each name above its days.
void BuildCalendar(DailyChallengePanel& panel, SceneObject& card) {
    constexpr float kPadding = kCalendarPadding;
    panel.txtMonth = Ui::Text(card, "Month", "", At::TopRow(-56, 84), Theme::kTitleText);

    SceneObject& week = Ui::Group(card, "Week", At::TopRow(-132, 56, kPadding));
    for (int i = 0; i < kDaysInWeek; ++i) {
        SceneObject& column = Ui::Group(week, kWeekdays[i], At::Column(i, kDaysInWeek));
        auto& weekday = column.Add<DayOfWeekDisplayer>();
        weekday.imgSelected = Ui::Pill(column, "Today", At::Row(0, 56, 7), Theme::kProgress);
        weekday.txtName = Ui::Text(column, "Name", kWeekdays[i], At::Fill(), 36);
        panel.dayofWeeks.emplace_back(weekday);
    }

    SceneObject& days = Ui::Group(card, "Days", At::Fill({kPadding, kPadding, kPadding, kCalendarTop}));
    auto& grid = days.Add<Zeltor::Base::AutoExpandGridLayoutGroup>();
    grid.constraint = Engine::GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = kDaysInWeek;
    grid.expandSetting = Zeltor::Base::ExpandSetting::both;
    panel.challengeDayCollector = days.Add<ChallengeDayCollector>();
    // `CalendarFit` reads this transform later, so it has to be set before the fit is wired up.
    panel.challengeDayCollector->layout = days.Transform();
    panel.challengeDayCollector->viewTemplate = {"Day", BuildDay};

    // A child of the card and not of `days`, where the grid would lay it out as a cell and `Weeks`
    // would count it as a day.
    Engine::Image& highlight = Ui::Icon(card, "outline", At::Fill(), Theme::kAction);
    highlight.fit = Engine::Image::Fit::Sliced;
    highlight.borderScale = 0.9F;
    highlight.SetObjectActive(false);
    panel.rtHighlight = highlight.RectTransform();
}

// The picture and the details meet at `kPictureShare`, the same constant from which `CalendarFit`
// derives the card's height.
void BuildSelectedDay(DailyChallengePanel& panel, SceneObject& card) {
    panel.imgMap = Ui::Thumbnail(card, "Map", Between({0, 0}, {kPictureShare, 1}, kPictureMargins), 28);
    SceneObject& side = Ui::Group(card, "Details", Between({kPictureShare, 0}, {1, 1}, {16, 0, 16, 0}));
    // The 170 at the bottom is kept free for the row of buttons, which is a sibling of this group.
    SceneObject& about = Ui::Group(side, "About", At::Fill({.bottom = 170}));
    Ui::Text(about, "Caption", "Daily Challenge", At::Row(72, 46), Theme::kSmallText, Theme::kSoftInk);
    panel.txtName = Ui::Text(about, "Name", "", At::Row(16, 70), 56);
    panel.txtName->wrap = false;

    SceneObject& reward = Ui::Pill(about, "Reward", At::Centre(0, -62, {330, 68}), Theme::kPaper).Owner();
    Ui::Text(reward, "Caption", "Reward", At::Left(92, 0, {140, 60}), Theme::kSmallText, Theme::kSoftInk);
    panel.rewardDisplayer = Ui::ItemLine(reward, At::Right(-90, 0, {160, 60}));
    panel.rewardDisplayer->XAmount = true;

    SceneObject& buttons = Ui::Group(side, "Buttons", At::BottomRow(98, Theme::kTouchSize));
    auto& free = Ui::PrimaryButton(buttons, "Free Play", Between({0, 0}, {0.56F, 1}, {8, 0, 8, 0}));
    panel.btnTimePlay = free;
    // The time is written into the button's own label, so it takes the place of the "Free Play"
    // caption.
    panel.txtTime = free.label;
    auto& paid = Ui::RewardButton(buttons, "Paid Play", Between({0.56F, 0}, {1, 1}, {8, 0, 8, 0}), "medal");
    panel.btnBuyPlay = paid;
    // The displayer sits on the button itself and borrows its icon and label, so showing a price
    // replaces the "Paid Play" caption.
    panel.priceDisplayer = paid.Owner().Add<SimpleItemDataDisplayer>();
    panel.priceDisplayer->imgSmallIcon = paid.icon;
    panel.priceDisplayer->txtAmount = paid.label;
}

}  // namespace

void BuildDailyChallengePanel(SceneObject& root) {
    auto& panel = root.Add<DailyChallengePanel>();
    SceneObject& body = Ui::PanelBody(panel);
    panel.timer = body.Add<Zeltor::Base::Timer>();
    panel.timer->stopOnDisable = true;

    const Ui::CardLook look{.radius = 44};
    SceneObject& selectedDay =
        Ui::Card(body, "SelectedDay", Between({0, kCalendarShare}, {1, 1}, kSelectedDayMargins), look);
    BuildSelectedDay(panel, selectedDay);
    SceneObject& calendar = Ui::Card(body, "Calendar", Between({0, 0}, {1, kCalendarShare}, kCalendarMargins), look);
    BuildCalendar(panel, calendar);
    // Comes after both builders, because it needs the two cards and the `layout` that
    // `BuildCalendar` sets.
    auto& fit = body.Add<CalendarFit>();
    fit.selectedDay = selectedDay.RectTransform();
    fit.calendar = calendar.RectTransform();
    fit.days = panel.challengeDayCollector->layout;
}

}  // namespace Mosaiq
