#include "sdk/sdk.h"

#include "sdk/analytics/counters/play_time_counter.h"
#include "sdk/analytics/counters/retention_counter.h"
#include "sdk/analytics/message_sender.h"
#include "sdk/consent/vantor_ump.h"
#include "sdk/core/v_device_info.h"
#include "sdk/core/vantor_main.h"
#include "sdk/forceupdate/core_popup_force_update.h"
#include "sdk/forceupdate/force_update_config.h"
#include "sdk/remoteconfig/v_config_init.h"
#include "sdk/storage/v_data.h"

namespace Vantor {

void BeforeFirstScene() {
    VantorConfig::Register<ActionLogConfig>();
    VantorConfig::Register<VantorUMPConfig>();
    VantorConfig::Register<ForceUpdateConfig>();

    VantorMain::RegisterEssential<VData>();
    VantorMain::RegisterInit<VConfigInit>();
    VantorMain::RegisterInit<PlayTimeCounter>();
    VantorMain::RegisterInit<RetentionCounter>();

    DataWrapper::AssignConfigAfterInit();
    VDeviceInfo::OnStart();
    CorePopupForceUpdate::Init();
    VantorMain::Init();
}

void AfterFirstScene() {
    // What the last run left unsent goes out even when this one logs nothing.
    VantorMain::OnInitComplete().Add(VEvent::Handler::Unowned(MessageSender::Instance));
    VAction::InitVAction();
}

}  // namespace Vantor
