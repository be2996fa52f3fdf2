#pragma once

namespace Zeltor::Base {

/// Marks a small value record as an event of the bus. Its exact type is its key.
struct IEventParams {};

}  // namespace Zeltor::Base
