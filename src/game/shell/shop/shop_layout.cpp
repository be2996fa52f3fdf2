#include "game/shell/shop/shop.h"
#include "game/shell/theme/controls.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {

using Engine::SceneObject;

namespace {

constexpr float kToolsHeight = 290;
constexpr float kOfferHeight = 850;

SimpleItemDataDisplayer& Tool(SceneObject& row, int column, const std::string& name) {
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

ShopScrollViewGUI& Offers(SceneObject& area) {
    Engine::ScrollView& scroll = Ui::VerticalScroll(area, "Offers", At::Fill({.top = kToolsHeight}));
    scroll.content->SetHeight(kOfferHeight + 40);
    auto& list = scroll.Owner().Add<ShopScrollViewGUI>();
    list.srMain = scroll;

    SceneObject& card = Ui::Card(scroll.content->Owner(), "FreeMedals",
                                 At::TopRow(-12 - kOfferHeight / 2, kOfferHeight, Theme::kMargin), {.radius = 48});
    list.rtFreeMedal = card.RectTransform();
    Ui::Text(card, "Heading", "Free Medals", At::TopRow(-80, 90), Theme::kTitleText);
    SceneObject& stage = Ui::Panel(card, "Stage", At::TopRow(-345, 400, 36), Theme::kPaper).Owner();
    Ui::Icon(stage, "rays", At::Centre(0, 0, {400, 400}), Theme::kProgress.WithAlpha(0.6F));
    for (const float side : {-1.0F, 1.0F}) {
        Ui::Icon(stage, "medal", At::Centre(side * 175, -15, {200, 200})).Transform().SetLocalRotation(side * -16);
    }
    Ui::Icon(stage, "medal", At::Centre(0, 15, {280, 280}));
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
