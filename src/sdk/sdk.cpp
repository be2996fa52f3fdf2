#include "sdk/sdk.h"

#include "sdk/actions/chain_actions.h"
#include "sdk/analytics/counters/play_time_counter.h"
#include "sdk/analytics/counters/retention_counter.h"
#include "sdk/analytics/message_sender.h"
#include "sdk/consent/vantor_ump.h"
#include "sdk/core/v_device_info.h"
#include "sdk/core/vantor_main.h"
#include "sdk/remoteconfig/v_config_init.h"
#include "sdk/storage/v_data.h"

namespace Vantor {

void BeforeFirstScene() {
    VantorConfig::Register<ActionLogConfig>();
    VantorConfig::Register<VantorUMPConfig>();

    VantorMain::RegisterEssential<VData>();
    VantorMain::RegisterInit<VConfigInit>();
    VantorMain::RegisterInit<PlayTimeCounter>();
    VantorMain::RegisterInit<RetentionCounter>();

    DataWrapper::AssignConfigAfterInit();
    VDeviceInfo::OnStart();
    VantorMain::Init();
}

void AfterFirstScene() {
    // What the last run left unsent goes out even when this one logs nothing.
    VantorMain::OnInitComplete().Add(VEvent::Handler::Unowned(MessageSender::Instance));
    VAction::InitVAction();
}

}  // namespace Vantor
