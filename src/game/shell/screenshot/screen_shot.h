#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "services/gallery.h"

namespace Mosaiq {

/// Saves a picture to the gallery, at the picture's own size.
class ScreenShot : public Engine::Component {
public:
    using OnResult = std::function<void(bool saved)>;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::CanvasScaler> canvasScaler;
    /// The canvas that only the camera sees.
    Engine::Ref<Engine::Transform> tfScreeShot;

    /// Shoots late in the frame, once the gallery allows it; a later request in the same frame replaces this one.
    /// With `clone` it shoots a copy; without, it takes the rectangle itself, and destroys it afterwards.
    void TakeHiResShot(Engine::RectTransform& rectT, const std::string& name, OnResult callback, bool clone);
    /// Whatever the name holds, this is a plain file name.
    static std::string ScreenShotName(std::string name);
    static void RequestPermissionAsynchronously(Services::Gallery::Access permissionType,
                                                Services::Gallery::Media mediaTypes,
                                                const Engine::Delegate<bool>& onGranted);

protected:
    void OnLateFrame() override;

private:
    struct Shot {
        Engine::Ref<Engine::RectTransform> rectT;
        std::string name;
        Engine::Delegate<bool> callback;
    };

    void Stage(Shot shot, bool clone);

    std::optional<Shot> pending;
};

/// What a download button does: an ad, then `shoot`, and a notice of how that went.
void OfferDownload(const Engine::Delegate<ScreenShot::OnResult>& shoot);

ScreenShot& BuildScreenShot(Engine::Scene& scene);

}  // namespace Mosaiq
