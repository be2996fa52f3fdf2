#include "sdk/remoteconfig/v_config_init.h"

#include "sdk/actions/chain_actions.h"
#include "sdk/remoteconfig/vantor_config.h"
#include "sdk/storage/v_data.h"

namespace Vantor {
namespace {

void AnnounceUpdate() {
    VantorConfig::OnUpdateFromNet().Raise();
}

}  // namespace

Steps VConfigInit::Init() {
    VantorConfig::InitConfig();
    const auto fetch = Schedule<UnitAction>(std::bind_front(&VConfigInit::UpdateFromWeb, this));
    while (!fetch->HasEnded()) co_yield nullptr;

    VantorConfig::SetUpdateFromNet(received ? ExecState::Succeed : ExecState::Failed);
    if (!received) co_return;
    VantorConfig::Apply(*received);
    VData::Instance().Save(VantorConfig::Config, *received);
    Schedule<MainThreadAction>(AnnounceUpdate);
}

void VConfigInit::UpdateFromWeb() {
    CoreLogger::Guarded([this] { received = SendConfig().Connect(); });
}

}  // namespace Vantor
