#pragma once

#include <string_view>

#include "engine/scene/component.h"

/// Shows the update prompt, once the SDK has started, when the application is older than the remote versions.
class CorePopupForceUpdate : public Engine::Component {
public:
    static void Init();
    /// 1, 0 or -1, by the dotted parts that both versions have; -1 when one of those is not a number.
    static int CompareVersion(std::string_view v1, std::string_view v2);

protected:
    void OnCreate() override { StartRoutine(Check()); }

private:
    Engine::Routine Check();
};
