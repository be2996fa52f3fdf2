/*
 * Builds the objects behind the ad break, the balloon and the stars, and wires their parts into
 * the components that run them. Each builder fills in the references its component reads, so they
 * have to be set before that component starts or is used. Where an object sits in the tree matters
 * too: the components move some objects and switch others off, and that carries their children
 * along.
 */
#include "game/gameplay/side_features/ads_break_popup.h"
#include "game/gameplay/side_features/balloon_offer.h"
#include "game/gameplay/side_features/experiment_fx_manager.h"
#include "game/gameplay/side_features/gameplay_coffe_time.h"
#include "game/shell/theme/buttons.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/widgets.h"

namespace Mosaiq {

using Engine::SceneObject;
using Engine::Vec2;

void BuildAdsBreakPopup(SceneObject& root) {
    auto& popup = root.Add<AdsBreakPopup>();
    // The popup closes by one of its two buttons, so the caller gets an answer.
    SceneObject& body = Ui::PopupBody(popup, {860, 1000}, {"Coffee time", Ui::Dismiss::Never});
    Ui::Icon(body, "coffee", At::Top(-170, -280, {270, 270}));
    Ui::Rays(body, At::Top(170, -290, {420, 420}));
    // Shares its centre with the rays and is added after them.
    popup.rewardDisplayer = Ui::ItemTile(body, At::Top(170, -290, {220, 220}));
    Ui::Text(body, "Message", "Time for a short ad break. Watch a longer ad and this gift is yours.",
             At::TopRow(-550, 130, 50));
    popup.confirmBtn = Ui::RewardButton(body, "Get the gift", At::Bottom(0, 286, {520, Theme::kTouchSize}), "video_ad");
    // Serves as the popup's close button, so declining goes through OnCloseButtonClicked.
    popup.closeButton = Ui::PlainButton(body, "No thanks", At::Bottom(0, 120, {520, Theme::kTouchSize}));
}

namespace Gameplay::Scripts {
namespace {

/// As fractions of the screen. It keeps clear of the header and the tray.
constexpr std::array<Vec2, 5> kWayPoints{
    {{-0.12F, 0.56F}, {0.2F, 0.68F}, {0.45F, 0.64F}, {0.7F, 0.75F}, {0.88F, 0.72F}}};

/// `heading` is 1 to the right and -1 to the left.
Engine::Button& BuildBalloonSide(HotAirBalloon& balloon, std::string name, float heading) {
    ThemedButton& button = Ui::BareButton(balloon.Owner(), std::move(name), At::Fill());
    SceneObject& face = button.Face();
    // Only the picture is mirrored. Scaling the whole face by -1 would turn the amount and the ad
    // badge back to front.
    Ui::Icon(face, "balloon", At::Top(0, -125, {250, 250})).Transform().SetLocalScale({heading, 1});
    SceneObject& cargo = Ui::Card(face, "Cargo", At::Bottom(0, 66, {124, 124}), {.radius = 30});
    // Both sides add their icon to the one list, so the balloon's Setup changes the tool on each.
    balloon.icons.emplace_back(Ui::Picture(cargo, "Tool", At::Fill(18)));
    // Reads "+2", from the same constant that BalloonOffer hands to the balloon, so the label and
    // the grant agree.
    Ui::Badge(cargo, "Amount", fmt::format("+{}", BalloonOffer::kAmount), At::BottomRight(6, 8, {72, 56}),
              Theme::kReward);
    Ui::Badge(cargo, "Ad", "AD", At::TopLeft(-10, -6, {76, 56}));
    return button;
}

void BuildStar(SceneObject& root) {
    root.RectTransform().SetSize({64, 64});
    // InitFx looks for this component on every star it makes from the template.
    root.Add<ExperienceStar>();
    Ui::Icon(root, "star", At::Fill());
}

}  // namespace

BalloonOffer& BuildBalloon(SceneObject& parent) {
    // Holds the balloon and its way-points side by side. As children of the balloon, the points
    // would move along with it and never be reached.
    SceneObject& sky = Ui::Group(parent, "Sky", At::Fill());
    SceneObject& root = Ui::Group(sky, "Balloon", At::Centre(0, 0, {230, 360}));
    auto& balloon = root.Add<HotAirBalloon>();
    balloon.canvasGroup = root.Add<Engine::CanvasGroup>();
    balloon.canvasGroup->alpha = 0;
    balloon.glassSprite = Ui::IconSprite("glass");
    balloon.comprassSprite = Ui::IconSprite("compass");
    balloon.button = BuildBalloonSide(balloon, "Outward", 1);
    balloon.rotateBtn = BuildBalloonSide(balloon, "Homeward", -1);
    for (const Vec2& point : kWayPoints) {
        // The order added is the order flown. On a screen 1000 wide the first point lies at -120,
        // beyond the left edge, and the last at 880; the way home runs through them in reverse.
        balloon.paths.emplace_back(Ui::Group(sky, "WayPoint", At::Point(point, 0, 0)).Transform());
    }

    // Placed on the sky rather than the balloon, whose own object is switched off between flights.
    auto& offer = sky.Add<BalloonOffer>();
    offer.balloon = balloon;
    return offer;
}

GameplayCoffeTime& BuildCoffeeTime(SceneObject& screen) {
    SceneObject& root = Ui::Group(screen, "CoffeeTime", At::Fill());
    auto& coffee = root.Add<GameplayCoffeTime>();
    coffee.coverImg = Ui::Sheet(root, "Cover", At::Fill(), Theme::kPaper.WithAlpha(0.5F));
    // A child of the cover, so switching the cover off hides the icon as well.
    coffee.iconImg = Ui::Icon(coffee.coverImg->Owner(), "coffee", At::Centre(0, 40, {320, 320}));
    return coffee;
}

ExperimentFxManager& BuildStars(SceneObject& screen, const GameplaySetting& setting, Engine::Transform& gift) {
    SceneObject& root = Ui::Group(screen, "Stars", At::Fill());
    auto& stars = root.Add<ExperimentFxManager>();
    // InitFx reads the setting, the template and the holder when the component starts, so all
    // three are given here.
    stars._setting = setting;
    stars.expPb = {"Star", BuildStar};
    // The stars hang under this full-screen group, but they are positioned and flown in world
    // space.
    stars.objectHolder = root.Transform();
    stars.giftArea = gift;
    return stars;
}

}  // namespace Gameplay::Scripts
}  // namespace Mosaiq
