#pragma once

#include <optional>

#include "sdk/core/modules.h"
#include "sdk/remoteconfig/config_records.h"

namespace Vantor {

/// Fetches the remote values, once a run. The start-up waits for the answer, and goes on without one.
class VConfigInit : public IVInit {
public:
    Steps Init() override;

private:
    /// On a worker. The main thread takes `received` from there, so that no reader sees a value change under it.
    void UpdateFromWeb();

    std::optional<ReceiveConfig> received;
};

}  // namespace Vantor
