/*
 * Fills the shared `VDeviceInfo` from the app, the device and the stored data, with the names and
 * the game id in lower case.
 */
#include "sdk/core/v_device_info.h"

#include "engine/app/app.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "sdk/core/v_time.h"
#include "sdk/storage/v_data.h"

namespace Vantor {

void VDeviceInfo::OnStart() {
    VDeviceInfo& info = Current();
    info.GameId = Engine::Strings::Lower(std::string(Engine::App::kIdentifier));
    info.GameName = Engine::Strings::Lower(std::string(Engine::App::kProductName));
    info.AppVersion = Engine::Strings::Lower(Engine::App::Version());
    info.DeviceName = Engine::Strings::Lower(Engine::App::Device().name);
    // Keeps its case, unlike the fields above.
    info.DeviceId = GetDeviceId();
    // The current time counts only on the first start; later ones get back what was stored then.
    info.FirstLogInDateTime = VData::Instance().GetOrSet(FirstLoginDateKey, Engine::Time::Now());
    info.FirstLogInMillis = VData::Instance().GetOrSet(FirstLoginMillisKey, VTime::CurrentTimeMillis());
}

std::string VDeviceInfo::GetDeviceId() {
    return Engine::App::DeviceId();
}

}  // namespace Vantor
