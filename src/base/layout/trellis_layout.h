#pragma once

#include "engine/scene/template.h"
#include "engine/ui/layout/line_layout.h"

namespace Zeltor::Base {

/// One row of a trellis.
class TrellisHorizontal : public Engine::Component {
public:
    Engine::Ref<Engine::HorizontalLayout> horizontalLayout;
    Engine::Ref<Engine::RectTransform> myRect;

    /// Whether it is a long row.
    bool IsHight() const { return isHight; }
    void Set(float w, float h, float spacing, bool isLong);
    void AddItem(Engine::Transform& item) { item.SetParent(&Transform(), Engine::Keep::LocalPlacement); }

private:
    bool isHight = false;
};

/// Puts items into rows that are long and short by turns. Another layout on this object stacks the rows.
class TrellisLayout : public Engine::Component {
public:
    /// Items in a long row, at least 2; a short row holds one less.
    int numberHigh = 2;
    float spacingX = 0;
    Engine::Vec2 sizeItem;
    Engine::Template trellisHorizontalTemplate;

    float HightWidth() const { return WidthOf(numberHigh); }
    float LowWidth() const { return WidthOf(numberHigh - 1); }
    float HightHeigth() const { return sizeItem.y; }
    float LowHeigth() const { return sizeItem.y; }

    void AddItem(Engine::Transform& item);

private:
    float WidthOf(int items) const { return (sizeItem.x + spacingX) * static_cast<float>(items) - spacingX; }
    void StartRow(float width, float height, bool isLong);

    Engine::Ref<TrellisHorizontal> currentTrellisHorizontal;
    int itemCount = 0;
};

}  // namespace Zeltor::Base
