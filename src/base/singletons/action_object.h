#pragma once

#include <any>

#include "engine/assets/data_asset.h"
#include "engine/core/delegate.h"

namespace Zeltor::Base {

/// Something to do, as designer data: `ActionObject<>` by itself, `ActionObject<T>` to a target.
template <class... Target>
class ActionObject : public Engine::DataAsset {
public:
    virtual void Execute(Target... target, std::any user, Engine::Action onCompleted) = 0;
};

/// Something to ask of a target, as designer data.
template <class Target = std::any>
class ConditonObject : public Engine::DataAsset {
public:
    virtual bool CheckCondition(Target target) = 0;
};

}  // namespace Zeltor::Base
