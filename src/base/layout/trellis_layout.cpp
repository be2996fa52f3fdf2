#include "base/layout/trellis_layout.h"

#include "engine/core/log.h"

namespace Zeltor::Base {

void TrellisHorizontal::Set(float w, float h, float spacing, bool isLong) {
    isHight = isLong;
    myRect->SetSizeDelta({w, h});
    horizontalLayout->spacing = spacing;
    horizontalLayout->childAlignment = Engine::Align::TopLeft;
    horizontalLayout->controlChildWidth = horizontalLayout->controlChildHeight = false;
    horizontalLayout->expandChildWidth = false;
    horizontalLayout->expandChildHeight = true;
}

void TrellisLayout::AddItem(Engine::Transform& item) {
    if (numberHigh < 2) {
        Engine::Log::Error("The trellis {} needs a numberHigh of at least 2, not {}", Name(), numberHigh);
        return;
    }
    const int placeInPattern = itemCount++ % (2 * numberHigh - 1);
    if (placeInPattern == 0) StartRow(HightWidth(), HightHeigth(), true);
    if (placeInPattern == numberHigh) StartRow(LowWidth(), LowHeigth(), false);
    currentTrellisHorizontal->AddItem(item);
}

void TrellisLayout::StartRow(float width, float height, bool isLong) {
    currentTrellisHorizontal = trellisHorizontalTemplate.Instantiate<TrellisHorizontal>(&Transform());
    currentTrellisHorizontal->Set(width, height, spacingX, isLong);
}

}  // namespace Zeltor::Base
