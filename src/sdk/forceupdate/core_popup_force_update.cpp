#include "sdk/forceupdate/core_popup_force_update.h"

#include "engine/app/app.h"
#include "engine/assets/template_assets.h"
#include "engine/core/strings.h"
#include "sdk/core/vantor_main.h"
#include "sdk/forceupdate/force_update_config.h"
#include "sdk/forceupdate/vantor_popup_force_update.h"

using namespace Vantor;

void CorePopupForceUpdate::Init() {
    VantorMain::OnInitComplete().Add(VEvent::Handler::Unowned(VantorMain::AddIfNotExist<CorePopupForceUpdate>));
}

int CorePopupForceUpdate::CompareVersion(std::string_view v1, std::string_view v2) {
    const auto parts1 = Engine::Strings::Split(v1, ".");
    const auto parts2 = Engine::Strings::Split(v2, ".");
    for (std::size_t i = 0; i < std::min(parts1.size(), parts2.size()); ++i) {
        const auto number1 = Engine::Strings::Parse<int>(parts1[i]);
        const auto number2 = Engine::Strings::Parse<int>(parts2[i]);
        if (!number1 || !number2) return -1;
        if (*number1 != *number2) return *number1 > *number2 ? 1 : -1;
    }
    return 0;
}

Engine::Routine CorePopupForceUpdate::Check() {
    const auto config = VantorConfig::Instance<ForceUpdateConfig>();
    const std::string& installed = Engine::App::Version();
    const bool belowMinimum = CompareVersion(config->v_core_popupUpdate_minVersion_android, installed) > 0;
    const bool belowTarget = CompareVersion(config->v_core_popupUpdate_targetVersion_android, installed) > 0;
    if (!belowMinimum && !belowTarget) co_return;

    const auto load = Engine::Assets::InstantiateAsync({"VantorPopupForceUpdate", BuildForceUpdatePopup}, Transform());
    co_await load;
    if (!load->Result()) co_return;
    auto& popup = *load->Result()->Get<VantorPopupForceUpdate>();
    belowMinimum ? popup.ShowOkOnly() : popup.ShowOkCancel();
    popup.UpdateUI();
}
