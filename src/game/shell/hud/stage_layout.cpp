/*
 * Sets up what scenes have in common: a camera, the manager of the layers, and the popup layer.
 * The layer is given a list that pairs each popup type with the function that builds it, and
 * ShowPopup later asks the layer for a popup by its type. A popup that any scene may show
 * therefore needs an entry here.
 */
#include "game/shell/hud/stage_layout.h"

#include "engine/render/camera.h"
#include "game/shell/popups/message_popups.h"
#include "game/shell/popups/toast_popup.h"
#include "game/shell/prize/bonus_prize_popup.h"
#include "game/shell/rewards/claimed_rewards_popup.h"
#include "game/shell/scenes/others_service.h"
#include "game/shell/settings/setting_popup.h"
#include "game/shell/shop/shop.h"
#include "game/shell/theme/frames.h"
#include "modules/hud/hud_manager.h"

namespace Mosaiq {

void BuildCamera(Engine::Scene& scene) {
    scene.AddRoot("Camera", Engine::ObjectKind::Plain).Add<Engine::Camera>().background = Theme::kPaper;
}

PopupHUD& BuildPopupLayer(Engine::Scene& scene) {
    scene.AddRoot("HUDManager", Engine::ObjectKind::Plain).Add<Zeltor::OtherModules::HUD::HUDManager>();
    auto& layer = Ui::Screen(scene, "Popups", Theme::kPopupOrder).Add<PopupHUD>();
    // The same order as the screen was made with; change the two together.
    layer.order = Theme::kPopupOrder;
    // This assignment replaces the whole list, so a scene has to add its own popups after the
    // call, through the returned layer.
    layer.templateFrames = {
        FrameTemplate::Of<NoticePopup>(BuildNoticePopup),
        FrameTemplate::Of<ShowMedalFeaturePopup>(BuildShowMedalFeaturePopup),
        FrameTemplate::Of<ConfirmPopup>(BuildConfirmPopup),
        FrameTemplate::Of<ToastPopup>(BuildToastPopup),
        FrameTemplate::Of<LoadingPopup>(BuildLoadingPopup),
        FrameTemplate::Of<InternetConectionPopup>(BuildInternetConectionPopup),
        FrameTemplate::Of<SettingPopup>(BuildSettingPopup),
        FrameTemplate::Of<ClaimedRewardsPopup>(BuildClaimedRewardsPopup),
        FrameTemplate::Of<IngameClaimedRewardPopup>(BuildIngameClaimedRewardPopup),
        FrameTemplate::Of<BonusPrizePopup>(BuildBonusPrizePopup),
        FrameTemplate::Of<ShopPopup>(BuildShopPopup),
    };
    return layer;
}

}  // namespace Mosaiq
