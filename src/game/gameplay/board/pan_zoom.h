#pragma once

#include "engine/core/global.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Mosaiq::Gameplay::Scripts {

/// Turns two fingers into a pinch.
class PanZoom : public Engine::Component {
public:
    struct Callbacks {
        Engine::Signal<> OnStartZoom;
        /// By how many hundreds of pixels the fingers have spread in this frame.
        Engine::Signal<float> OnChanged;
        Engine::Signal<> OnEndZoom;
    };

    /// Optional: a pinch starts only where nothing covers this, so that none zooms the board behind a popup.
    Engine::Ref<Engine::Transform> area;

    static Callbacks& Events() { return Engine::Global<Callbacks>(); }
    /// The world point in the middle of the fingers that are down; the screen's centre without any.
    static Engine::Vec2 Focus();

protected:
    void OnFrame() override;

private:
    bool MayStart() const;

    bool isZooming = false;
};

}  // namespace Mosaiq::Gameplay::Scripts
