/*
 * Gives warehouse records their common members and turns them into envelopes. The constructor
 * reads the player's state and takes the type's next number from the store; Wrap later calls
 * ToJson, which adds the device's values and the subclass's Fields. The check helpers need only
 * this base, so subclasses can call them in their own initialisers.
 */
#include "sdk/analytics/messages/dwh_message.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "sdk/analytics/counters/retention_counter.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/core/v_device_info.h"
#include "sdk/core/v_time.h"
#include "sdk/storage/player_params.h"
#include "sdk/storage/v_data.h"

namespace Vantor {

// Members are initialised in the order of their declaration, and `messageType` has to stay ahead
// of those that use it: CheckStringLength names it in its errors and GetApiId builds its key from
// it. The two test values are cut without a check, so an empty or long one logs nothing here.
DwhMessage::DwhMessage(std::string messageType, std::string path, std::int64_t clientCreateDate)
    : messageType(std::move(messageType)),
      path(std::move(path)),
      abTestingValue(Engine::Strings::Cut(PlayerParams::AbTestingValue(), 50)),
      abTestingVariable(Engine::Strings::Cut(PlayerParams::AbTestingVariable(), 100)),
      accountId(CheckStringLength(PlayerParams::AccountID(), "accountId", 50)),
      installDay(VTime::DateToString(PlayerParams::FirstLoginDate())),
      maxPassedLevel(PlayerParams::MaxPassedLevel()),
      retentionDay(RetentionCounter::Retention()),
      apiId(GetApiId()),
      clientCreateDate(clientCreateDate) {}

std::string DwhMessage::GetAPI() const {
    return Endpoint(SdkSettings::Current().warehouseUrl, path);
}

int DwhMessage::GetApiId() const {
    // With nothing stored, -1 + 1 gives 0; a stored 4 gives 5. The number is used up at
    // construction, even if the record is not sent.
    return *VData::Instance().Compute<int>(messageType + "app_id", [](auto last) { return last.value_or(-1) + 1; });
}

std::string DwhMessage::ToJson() const {
    const VDeviceInfo& device = VDeviceInfo::Current();
    Engine::Json json{
        {"abTestingValue", abTestingValue},
        {"abTestingVariable", abTestingVariable},
        {"accountId", accountId},
        {"appVersion", device.AppVersion},
        {"deviceId", device.DeviceId},
        {"gameId", device.GameId},
        {"gameName", device.GameName},
        {"installDay", installDay},
        {"level", maxPassedLevel},
        {"platform", device.Platform},
        {"retentionDay", retentionDay},
        {"sdkVersion", device.SdkCoreVersion},
        {"apiId", apiId},
        {"clientCreateDate", clientCreateDate},
    };
    // Comes after the common members so that the subclass wins: a DwhLevelLog for level 5 replaces
    // a highest passed level of 7 under `level`.
    json.update(Fields());
    return JsonText::Dump(json);
}

DataWrapper DwhMessage::Wrap() const {
    DataWrapper envelope{.MessageType = messageType, .URL = GetAPI(), .Data = ToJson()};
    AnalyticLogger::Info(messageType + " message created : " + envelope.Data);
    return envelope;
}

std::string DwhMessage::CheckStringLength(const std::string& str, std::string_view fieldName,
                                          std::size_t maxLength) const {
    const std::size_t length = Engine::Strings::Length(str);
    // An empty string is logged and stays empty. One of exactly `maxLength` passes silently, while
    // "USA" with a limit of 2 is logged and becomes "US".
    if (length == 0) {
        AnalyticLogger::Error(fmt::format("Dwh Log invalid field: the string length of {} of {} has empty input",
                                          fieldName, ShortTypeName(messageType)));
    } else if (length > maxLength) {
        AnalyticLogger::Error(
            fmt::format("Dwh Log invalid field: the string length of {0} of {1} should only be at max at {2}, "
                        "the input {3} has the length of {4}",
                        fieldName, ShortTypeName(messageType), maxLength, str, length));
    }
    return Engine::Strings::Cut(str, maxLength);
}

void DwhMessage::ReportNegative(std::string_view value, std::string_view fieldName) const {
    AnalyticLogger::Error(
        fmt::format("Dwh Log invalid field: the value of field {0} of {1} must be non-negative, input value '{2}'",
                    fieldName, ShortTypeName(messageType), value));
}

}  // namespace Vantor
