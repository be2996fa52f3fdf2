#pragma once

#include "engine/scene/component.h"

namespace Zeltor::Base::Helper {

enum class DestroyType { Destroy, Disable, Pool, Custom };

/// Destroys or hides its object after a while. `Pool` and `Custom` do only what `OnPreDestroy` does.
class AutoDestroy : public Engine::Component {
public:
    DestroyType type = DestroyType::Destroy;
    float timeLife = 1;
    bool activeWhenEnabled = false;

    void StartAutoDestroy(float seconds, DestroyType newType);
    void StopAutoDestroy();
    // These act only once `StartAutoDestroy` has run, and only once.
    void ForceDestroy();
    void ForceDestroy(DestroyType newType);
    void Destroy();

protected:
    void OnEnable() override;
    virtual void OnPreDestroy() {}

private:
    bool isDestroyed = false;
};

}  // namespace Zeltor::Base::Helper
