#pragma once

#include "game/data/game_enums.h"

namespace Mosaiq {

/// Whether the payment went through. If so the counts on the screen follow; if not, the player is offered the shop.
bool SettlePayment(ErrorCode result);

}  // namespace Mosaiq
