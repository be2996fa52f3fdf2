#pragma once

#include "base/events/event_params.h"

namespace Mosaiq::EventKey {

struct OnPrizeStickerChanged : Zeltor::Base::IEventParams {
    /// 0 after a claim.
    int AddStickerNumber = 0;
};

struct SwitchBottomTab : Zeltor::Base::IEventParams {
    /// 0 shop, 1 picture, 2 levels, 4 daily challenge.
    int TabIndex = 0;
};

struct UseGlass : Zeltor::Base::IEventParams {};
struct UseCompass : Zeltor::Base::IEventParams {};

}  // namespace Mosaiq::EventKey
