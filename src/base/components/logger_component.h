#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace Zeltor::Base {

/// Writes log lines under a coloured prefix, and can be silenced in the scene.
class LoggerComponent : public Engine::Component {
public:
    bool _showLogs = true;
    std::string _prefix = "Logger";
    Engine::Color _prefixColor;

    void Log(std::string_view message) const {
        if (_showLogs) Engine::Log::Info("<color={}>{}: {}", _hexColor, _prefix, message);
    }

protected:
    void OnCreate() override { _hexColor = _prefixColor.Hex(); }

private:
    std::string _hexColor;
};

}  // namespace Zeltor::Base
