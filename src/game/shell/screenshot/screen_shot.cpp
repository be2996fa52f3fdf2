/*
 * Takes a picture in two steps. A request checks the gallery permission, asks if needed, and
 * stages the picture under the screenshot canvas. The late frame hook then renders it, destroys
 * the staged object and hands the PNG to the gallery. `pending` links the two steps and holds one
 * shot at most, so staging a second one discards the first. A refused permission or an empty
 * render reaches the callback as false.
 */
#include "game/shell/screenshot/screen_shot.h"

#include <algorithm>
#include <utility>

#include "engine/app/app.h"
#include "engine/core/time.h"
#include "engine/render/visible_copy.h"
#include "game/shell/ads/ad_offers.h"
#include "game/shell/popups/message_popups.h"
#include "services/services.h"

namespace Mosaiq {

using Services::Gallery;

namespace {

const char* NameOf(Gallery::Permission permission) {
    if (permission == Gallery::Permission::Granted) return "Granted";
    return permission == Gallery::Permission::Denied ? "Denied" : "ShouldAsk";
}

void ReportDownload(bool saved) {
    if (saved) {
        ShowNotice("Congratulations", "A new picture, go to gallery");
    } else {
        ShowNotice("Download Failed", "Can't save image to your gallery");
    }
}

}  // namespace

void ScreenShot::TakeHiResShot(Engine::RectTransform& rectT, const std::string& name, OnResult callback, bool clone) {
    const Shot shot{rectT, name, {this, std::move(callback)}};
    if (Services::Get<Gallery>().CheckPermission(Gallery::Access::Write, Gallery::Media::Image) ==
        Gallery::Permission::Granted) {
        return Stage(shot, clone);
    }
    const auto onAnswer = [this, shot, clone](bool granted) {
        // The rectangle may be gone by the time the player answers, so it is tested again before
        // staging.
        if (!granted || !shot.rectT) return shot.callback(false);
        Stage(shot, clone);
    };
    RequestPermissionAsynchronously(Gallery::Access::Write, Gallery::Media::Image, {this, onAnswer});
}

void ScreenShot::RequestPermissionAsynchronously(Gallery::Access permissionType, Gallery::Media mediaTypes,
                                                 const Engine::Delegate<bool>& onGranted) {
    try {
        Services::Get<Gallery>().RequestPermission(permissionType, mediaTypes, [onGranted](Gallery::Permission result) {
            Engine::Log::Info("Permission result: {}", NameOf(result));
            onGranted(result == Gallery::Permission::Granted);
        });
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        onGranted(false);
    }
}

void ScreenShot::Stage(Shot shot, bool clone) {
    // Destroys the picture of a replaced shot, unless the new request is for that very rectangle,
    // which must survive.
    if (pending && pending->rectT && pending->rectT != shot.rectT) pending->rectT->Owner().Destroy();
    // Measured before the move, since a stretched rectangle takes its size from its parent. With
    // both anchors at one point, the size delta below is then the whole size.
    const Engine::Vec2 size = shot.rectT->Size();
    if (clone) shot.rectT = Engine::CopyVisibleTree(shot.rectT->Owner(), *tfScreeShot).RectTransform();

    Engine::RectTransform& picture = *shot.rectT;
    picture.SetParent(tfScreeShot, Engine::Keep::LocalPlacement);
    picture.SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    picture.SetPivot({0.5F, 0.5F});
    picture.SetSizeDelta(size);
    picture.SetLocalPosition({});
    picture.SetLocalScale(1);
    canvasScaler->referenceResolution = glm::roundEven(size);
    pending = std::move(shot);
}

void ScreenShot::OnLateFrame() {
    if (!pending) return;
    // Emptied before anything else runs, so that a callback can ask for another shot without
    // losing it.
    const Shot shot = *std::exchange(pending, std::nullopt);
    std::string png;
    // If rendering fails, `png` stays empty: the staged picture is still destroyed, and the
    // callback gets false.
    Engine::Guarded([&] { png = _camera->RenderPng(canvasScaler->referenceResolution); });
    if (shot.rectT) shot.rectT->Owner().Destroy();
    if (png.empty()) return shot.callback(false);

    const auto onSaved = [callback = shot.callback](bool success, const std::string&) { callback(success); };
    Services::Get<Gallery>().SaveImage(std::move(png), std::string(Engine::App::kProductName),
                                       ScreenShotName(shot.name), onSaved);
}

std::string ScreenShot::ScreenShotName(std::string name) {
    // Taken as unsigned, so that UTF-8 bytes above 0x7f are not negative and pass unchanged.
    // "Cat/Dog" becomes "Cat_Dog" before the time is added.
    const auto isUnsafe = [](unsigned char letter) {
        return letter < ' ' || letter == 0x7f || letter == '/' || letter == '\\' || letter == ':';
    };
    std::ranges::replace_if(name, isUnsafe, '_');
    return fmt::format("{}_{}.png", name, Engine::Time::Now().Format("yyyy-MM-dd_HH-mm-ss"));
}

void OfferDownload(const Engine::Delegate<ScreenShot::OnResult>& shoot) {
    OfferRewardedAd("button_download_image", [shoot] { shoot(ReportDownload); });
}

}  // namespace Mosaiq
