#pragma once

#include "engine/core/date_time.h"
#include "sdk/core/modules.h"

namespace Vantor {

/// Sends a retention record at the first start of each local calendar day.
class RetentionCounter : public IVInit {
public:
    static Engine::DateTime FirstLoginDate();
    /// Calendar days since the first start; never below 0.
    static int Retention();
    /// Whether today is later than the day of the last start.
    static bool RetentionChanged();
    /// Asks for today's record when it is due.
    static void Refresh();

    Steps Init() override;
};

}  // namespace Vantor
