/*
 * Builds the shop into a given area: the tool counts take a strip at the top, and a scrolling list
 * with the free medals card fills the rest. Both use kToolsHeight, so the strip and the list meet
 * without overlap. References to the labels, button and views are stored on the components as they
 * are made, for the shop's code to use later. BuildShopPopup puts the same parts in a popup frame.
 */
#include "engine/ui/layout/layout.h"
#include "game/shell/shop/shop.h"
#include "game/shell/theme/controls.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/scale_to_fit.h"

namespace Mosaiq {

using Engine::SceneObject;

namespace {

constexpr float kToolsHeight = 290;
constexpr float kOfferHeight = 850;
/// With a margin for the ribbons of the medals at the sides.
constexpr Engine::Vec2 kMedalsSize{620, 400};

/// Makes the list at least as tall as its view, so that the offers fill a tall screen.
class FillsView final : public Engine::LayoutComponent {
public:
    Engine::Ref<Engine::RectTransform> view;
    float leastHeight = 0;

    void Resize(Engine::Axis axis) override {
        // A view 1200 high gives content of 1200, while one of 700 gives 926, and the list
        // scrolls.
        if (axis == Engine::kVertical) RectTransform().SetHeight(std::max(leastHeight, view->Size().y));
    }
};

SimpleItemDataDisplayer& Tool(SceneObject& row, int column, const std::string& name) {
    // The top inset of 80 keeps the cards clear of the heading. The side insets of 14 are taken
    // off the row's margin in Tools, so the outer edges still land on kMargin.
    SceneObject& card = Ui::Card(row, name, At::Column(column, 2, {.left = 14, .bottom = 30, .right = 14, .top = 80}));
    auto& view = card.Add<SimpleItemDataDisplayer>();
    view.imgBigIcon = Ui::Picture(card, "Picture", At::Left(90, 0, {116, 116}));
    Ui::Text(card, "Name", name, At::Fill({.left = 170, .bottom = 96, .top = 24}), 40, Theme::kSoftInk).alignment =
        Engine::Align::Left;
    view.txtAmount = Ui::Text(card, "Amount", "", At::Fill({.left = 170, .bottom = 20, .top = 80}), 60);
    view.txtAmount->alignment = Engine::Align::Left;
    view.XAmount = true;
    return view;
}

ShowItemsGUI& Tools(SceneObject& area) {
    SceneObject& row = Ui::Group(area, "Tools", At::TopRow(-kToolsHeight / 2, kToolsHeight, Theme::kMargin - 14));
    Ui::Text(row, "Heading", "Your tools", At::TopRow(-36, 64), 48);
    auto& tools = row.Add<ShowItemsGUI>();
    tools.GlassItemDisplayer = Tool(row, 0, "Glass");
    tools.CompassItemDisplayer = Tool(row, 1, "Compass");
    return tools;
}

/// The medals stand as large as the card leaves room for.
void BuildMedals(SceneObject& stage) {
    SceneObject& medals = Ui::Group(stage, "Medals", At::Centre(0, 0, kMedalsSize));
    medals.Add<ScaleToFit>();
    Ui::Icon(medals, "rays", At::Centre(0, 0, {400, 400}), Theme::kProgress.WithAlpha(0.6F));
    // The side medals mirror each other. Turned by 16 degrees, a 200 square reaches about 124 from
    // its centre, so at 175 it ends near 299, inside the half width of 310.
    for (const float side : {-1.0F, 1.0F}) {
        Ui::Icon(medals, "medal", At::Centre(side * 175, -15, {200, 200})).Transform().SetLocalRotation(side * -16);
    }
    // Added last, so it lies over the side medals.
    Ui::Icon(medals, "medal", At::Centre(0, 15, {280, 280}));
}

ShopScrollViewGUI& Offers(SceneObject& area) {
    Engine::ScrollView& scroll = Ui::VerticalScroll(area, "Offers", At::Fill({.top = kToolsHeight}));
    auto& fills = scroll.content->Owner().Add<FillsView>();
    fills.view = scroll.Viewport();
    // The 76 is the card's own insets, 12 above and 64 below, so the card is at least 850 high.
    fills.leastHeight = kOfferHeight + 76;
    auto& list = scroll.Owner().Add<ShopScrollViewGUI>();
    list.srMain = scroll;

    SceneObject& card =
        Ui::Card(scroll.content->Owner(), "FreeMedals",
                 At::Fill({.left = Theme::kMargin, .bottom = 64, .right = Theme::kMargin, .top = 12}), {.radius = 48});
    list.rtFreeMedal = card.RectTransform();
    Ui::Text(card, "Heading", "Free Medals", At::TopRow(-80, 90), Theme::kTitleText);
    // The insets are left, bottom, right and top. A card 850 high leaves 415 for the stage, enough
    // for the 400 of the medals.
    SceneObject& stage = Ui::Panel(card, "Stage", At::Fill({36, 290, 36, 145}), Theme::kPaper).Owner();
    BuildMedals(stage);
    list.txtFreeMedalAmout = Ui::Badge(stage, "Amount", "", At::Bottom(0, 6, {200, 90}), Theme::kInk);
    Ui::Text(card, "Hint", "Medals open special places and challenges.", At::BottomRow(215, 60, 24), 36,
             Theme::kSoftInk);
    list.btnFreeMedal = Ui::RewardButton(card, "Watch", At::Bottom(0, 105), "video_ad");
    return list;
}

}  // namespace

void BuildShop(ShopParts& shop, SceneObject& area) {
    shop.showItemGUI = Tools(area);
    shop.shopScrollViewGUI = Offers(area);
}

void BuildShopPopup(SceneObject& root) {
    auto& popup = root.Add<ShopPopup>();
    SceneObject& body = Ui::PopupBody(popup, {940, 1310}, {.title = "Shop"});
    BuildShop(popup, Ui::Group(body, "Shop", At::Fill({.bottom = 20, .top = 100})));
}

}  // namespace Mosaiq
