/*
 * Builds the objects of the placeholder card and banner from the shared dialog parts. BuildAdCard
 * puts the same badge, title and poster on each card, then either a plain close button or, for a
 * rewarded card, a countdown, a hidden "earned" view and a corner button. It also fills the
 * references in AdCard through which the countdown later updates the label and bar and swaps the
 * two views. BuildBanner does the same job for the strip and leaves its placement to BannerStrip.
 */
#include "standins/ads/ad_layout.h"

#include "engine/ui/canvas.h"
#include "services/dialog/dialog.h"
#include "services/dialog/dimmer.h"
#include "standins/ads/banner_strip.h"

namespace StandIns {
namespace {

using namespace Services;
using Engine::SceneObject;

constexpr Engine::Vec2 kCardSize{920, 1200};
constexpr Dialog::Place kFooter{{0, -460}, {560, Dialog::kButtonHeight}};
constexpr auto kBannerPaper = Engine::Color::Rgb(0xf1eadf);

struct Poster {
    const char* picture;
    const char* caption;
};

Poster PosterOf(AdCard::Kind kind) {
    if (kind == AdCard::Kind::Rewarded) return {"ui/gift", "Watch to the end to earn your reward."};
    if (kind == AdCard::Kind::AppOpen) return {"ui/balloon", "Welcome back!<br>Tap anywhere to go on."};
    return {"ui/coffee", "Time for a short break.<br>Tap anywhere to go on."};
}

void AddAdTag(SceneObject& parent, Engine::Vec2 centre) {
    auto& tag = Dialog::Panel(parent, "Tag", {centre, {120, 80}}, Palette::kInk).Owner();
    Dialog::Body(tag, "AD", {{}, {120, 80}}).color = Engine::kWhite;
}

void AddCloseButton(SceneObject& paper, AdCard& card) {
    // Half the card is (460, 600), so the centre lies at (410, 550); at 150 wide, the button
    // reaches 25 units past the card's top and right edges.
    auto& close = Dialog::Group(paper, "CloseAd", {kCardSize / 2.0F - 50.0F, {150, 150}});
    Dialog::Icon(close, "ui/circle", {{}, {150, 150}}, Palette::kPaper);
    Dialog::Icon(close, "ui/circle", {{}, {120, 120}}, Palette::kSoftInk);
    Dialog::Icon(close, "ui/close", {{}, {64, 64}});
    // This calls Close and not Dismiss, which would ignore the click during the countdown. Closing
    // early is allowed; the reward is then not earned.
    close.Add<Dialog::Button>().onClick.Add(&card, &AdCard::Close);
}

void AddCountdown(SceneObject& paper, AdCard& card, Engine::Label& caption) {
    auto& countdown = Dialog::Group(paper, "Countdown", {{}, kCardSize});
    // The caption moves into the group so that it disappears with the countdown, leaving its place
    // to the text of the "earned" view. The group has the card's size and centre, so the caption's
    // place stays the same.
    caption.Transform().SetParent(&countdown.Transform());
    auto& track = Dialog::Panel(countdown, "Track", {kFooter.centre, {780, 120}}, Palette::kPanel).Owner();
    // 756 by 96 inside a track of 780 by 120 leaves a margin of 12 on each side.
    card.imgProgress = Dialog::Panel(track, "Progress", {{}, {756, 96}}, Palette::kProgress);
    // The text starts empty because CountDown sets it on each pass of its loop.
    card.txtCountdown = Dialog::Body(track, "", {{}, {700, 96}});
    card.txtCountdown->color = Palette::kInk;
    card.countdown = countdown;
}

void AddEarned(SceneObject& paper, AdCard& card, Dialog::Place caption) {
    auto& earned = Dialog::Group(paper, "Earned", {{}, kCardSize});
    Dialog::Body(earned, "You have earned your reward!", caption);
    Dialog::TextButton(earned, "Collect", kFooter, {Palette::kReward, Engine::kWhite})
        .onClick.Add(&card, &AdCard::Close);
    // Hidden until CountDown runs out and activates it in place of the countdown.
    earned.SetActive(false);
    card.earned = earned;
}

}  // namespace

AdCard& BuildAdCard(SceneObject& root, AdCard::Kind kind) {
    const bool rewarded = kind == AdCard::Kind::Rewarded;
    auto& paper = Dialog::Card(root, Dialog::Layer::Ad, kCardSize);
    // The component belongs on the root, not on the paper: AdCard::Close destroys its owner, and
    // that has to take the whole card away.
    auto& card = root.Add<AdCard>();
    Dialog::Badge(paper, "ui/play", rewarded ? Palette::kReward : Palette::kAction);
    Dialog::Title(paper, "Ad placeholder", {{0, 420}, {800, 100}});

    const Poster poster = PosterOf(kind);
    auto& frame = Dialog::Panel(paper, "Poster", {{0, 70}, {780, 540}}, Palette::kPanel).Owner();
    Dialog::Icon(frame, "ui/glow", {{}, {520, 520}});
    Dialog::Icon(frame, poster.picture, {{}, {300, 300}});
    // The tag's left edge is at -365 and its top at 245, which is 25 units inside the poster's
    // corner at (-390, 270).
    AddAdTag(frame, {-305, 205});

    constexpr Dialog::Place kCaption{{0, -295}, {780, 130}};
    auto& caption = Dialog::Body(paper, poster.caption, kCaption);
    if (rewarded) {
        AddCountdown(paper, card, caption);
        AddEarned(paper, card, kCaption);
        AddCloseButton(paper, card);
    } else {
        // A rewarded card needs this footer for its progress bar and then its "Collect" button, so
        // only the other kinds get a close button here.
        Dialog::TextButton(paper, "Close ad", kFooter).onClick.Add(&card, &AdCard::Close);
    }
    return card;
}

void BuildBanner(SceneObject& root, BannerEdge edge) {
    Engine::AddScreenCanvas(root, static_cast<int>(Dialog::Layer::Banner));
    root.Get<Engine::Raycaster>()->alwaysOn = true;

    auto& strip = root.AddChild("Strip");
    strip.Add<Engine::Image>(kBannerPaper);
    strip.Add<BannerStrip>(edge);
    AddAdTag(strip, {-220, 0});
    Dialog::Body(strip, "Banner placeholder", {{70, 0}, {440, 100}});
    // A full-screen ad covers the banner too, as it does on a phone, over a popup of the game or alone.
    auto& shade = strip.AddChild("Shade").Add<Engine::Image>(Palette::kBackdrop);
    shade.RectTransform().Stretch();
    Dialog::DimWithScreen(shade);
}

}  // namespace StandIns
