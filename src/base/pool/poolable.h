#pragma once

#include "engine/scene/component.h"

namespace Zeltor::Base {

/// On the root of a copy that wants to know when it is handed out and taken back.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawnCallback() = 0;
    virtual void OnRecycleCallback() = 0;
};

class Poolable : public Engine::Component, public IPoolable {
public:
    void OnSpawnCallback() override {}
    void OnRecycleCallback() override {}
};

}  // namespace Zeltor::Base
