/*
 * Builds the views that SimpleItemDataDisplayer fills in, as square tiles or as lines of icon and
 * amount. Measures are derived from the height of the object, so it must have its size before the
 * parts are made. The texts start empty and get their contents when the view is shown.
 */
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/line_layout.h"
#include "game/shell/items/item_displayers.h"

namespace Mosaiq::Ui {

using Engine::SceneObject;
using Engine::Vec2;

SimpleItemDataDisplayer& ItemTile(SceneObject& parent, At at, bool withAmount) {
    SceneObject& card = Card(parent, "Item", at, {.radius = 28});
    const float side = card.RectTransform().Size().y;
    auto& view = card.Add<SimpleItemDataDisplayer>();
    const float inset = side * 0.14F;
    // The lift is added to one inset and taken from the opposite one, so the picture moves clear
    // of the badge without shrinking. With a side of 200 the inset is 28 and the lift 12, which
    // gives 40 and 16.
    const float lift = withAmount ? side * 0.06F : 0;
    view.imgBigIcon = Picture(card, "Picture", At::Fill({inset, inset + lift, inset, inset - lift}));
    view.XAmount = true;
    // Without the badge txtAmount stays unset, and Show skips it. The minimums keep the badge
    // readable on small tiles: a side of 200 gives 124 by 60, a side of 100 gives 120 by 58.
    if (withAmount)
        view.txtAmount =
            Badge(card, "Amount", "", At::Bottom(0, -4, {std::max(side * 0.62F, 120.0F), std::max(side * 0.3F, 58.0F)}),
                  Theme::kReward);
    return view;
}

SimpleItemDataDisplayer& MakeItemLine(SceneObject& object, Engine::Color ink) {
    const float height = object.RectTransform().Size().y;
    auto& layout = object.Add<Engine::HorizontalLayout>();
    layout.childAlignment = Engine::Align::Centre;
    layout.spacing = height * 0.12F;
    layout.controlChildWidth = true;

    auto& view = object.Add<SimpleItemDataDisplayer>();
    view.imgSmallIcon = Picture(object, "Icon", At::Centre(0, 0, Vec2(height)));
    // The layout controls the widths of its children, so the icon asks for its own height as both
    // minimum and preferred width to stay square.
    view.imgSmallIcon->Owner().Add<Engine::LayoutElement>().width = {.min = height, .preferred = height};
    const float textSize = std::clamp(height * 0.66F, Theme::kSmallText, Theme::kButtonText);
    view.txtAmount = Text(object, "Amount", "", At::Centre(0, 0, Vec2(height)), textSize, ink);
    view.txtAmount->wrap = false;
    return view;
}

SimpleItemDataDisplayer& ItemLine(SceneObject& parent, At at, Engine::Color ink) {
    return MakeItemLine(Group(parent, "Item", at), ink);
}

std::vector<Engine::Ref<SimpleItemDataDisplayer>> ItemTiles(SceneObject& parent, At at, int count, bool withAmount) {
    SceneObject& row = Group(parent, "Items", at);
    auto& layout = row.Add<Engine::HorizontalLayout>();
    layout.childAlignment = Engine::Align::Centre;
    layout.spacing = 28;

    std::vector<Engine::Ref<SimpleItemDataDisplayer>> views(count);
    // The layout places the tiles, so they all start at the centre. In a row 200 high each is 200
    // wide, and three with their gaps take 656.
    for (auto& view : views) view = ItemTile(row, At::Centre(0, 0, Vec2(row.RectTransform().Size().y)), withAmount);
    return views;
}

}  // namespace Mosaiq::Ui
