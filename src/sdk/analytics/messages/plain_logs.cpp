/*
 * Fills in the records whose content comes from the caller. Their constructors give DwhMessage a
 * type name and a path, then check and store the fields, which Fields later hands to ToJson as
 * JSON. Overloads delegate to one another, so that a shared check is written once. DwhExceptionLog
 * has no such base and posts its message directly.
 */
#include "sdk/analytics/messages/plain_logs.h"

#include <nlohmann/json.hpp>

#include "sdk/actions/web_actions.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/core/v_time.h"
#include "sdk/storage/json_text.h"
#include "sdk/storage/player_params.h"

namespace Vantor {
namespace {

using Engine::Json;
using JsonText::NullOr;

constexpr double kExceptionTimeoutSeconds = 5;

// Compares with the exact text that NameOf gives. A new flow type has to join this list before it
// can be given by name.
FlowType ParseFlowType(const std::string& name) {
    for (const FlowType type : {FlowType::Source, FlowType::Sink}) {
        if (NameOf(type) == name) return type;
    }
    throw DwhMessageException("Not a flow type: " + name);
}

}  // namespace

DwhAdLog::DwhAdLog(AdType type, const std::string& adWhere, std::int64_t clientCreateDate)
    : DwhMessage("DwhAdLog", "/ads-log", clientCreateDate),
      type(type),
      adWhere(CheckStringLength(adWhere, "adWhere", 50)) {}

// Delegates for `type` and `adWhere`, then sets the rest in the body, since a delegating
// constructor cannot initialise members itself. A negative `adRev` is logged and kept.
DwhAdLog::DwhAdLog(AdType type, const std::string& adWhere, const std::string& adPrecision,
                   const std::string& adCountry, double adRev, const std::string& adNetwork,
                   const std::string& adMediation, std::int64_t clientCreateDate)
    : DwhAdLog(type, adWhere, clientCreateDate) {
    this->adPrecision = CheckStringLength(adPrecision, "adPrecision", 20);
    this->adCountry = CheckStringLength(adCountry, "adCountry", 2);
    this->adRev = CheckNumberNonNegative(adRev, "adRev");
    this->adNetwork = CheckStringLength(adNetwork, "adNetwork", 20);
    this->adMediation = CheckStringLength(adMediation, "adMediation", 20);
}

// After the short constructor the four optional fields are unset and go through NullOr, so their
// names appear in the JSON of both kinds of record.
Json DwhAdLog::Fields() const {
    return {
        {"type", NameOf(type)},
        {"adWhere", adWhere},
        {"adPrecision", NullOr(adPrecision)},
        {"adCountry", NullOr(adCountry)},
        {"adRev", adRev},
        {"adNetwork", NullOr(adNetwork)},
        {"adMediation", NullOr(adMediation)},
    };
}

// The content is carried as one JSON string; it is neither parsed nor merged into the record. The
// limit counts its characters before escaping.
DwhDefineLog::DwhDefineLog(const std::string& type, const std::string& jsonContent, std::int64_t clientCreateDate)
    : DwhMessage("DwhDefineLog", "/define-log", clientCreateDate),
      type(CheckStringLength(type, "type", 30)),
      jsonContent(CheckStringLength(jsonContent, "jsonContent", 2000)) {}

Json DwhDefineLog::Fields() const {
    return {{"type", type}, {"jsonContent", jsonContent}};
}

// Checks only the two strings; `priority` goes out at any value, negative ones included.
DwhPropertyLog::DwhPropertyLog(const std::string& pName, const std::string& pValue, int priority,
                               std::int64_t clientCreateDate)
    : DwhMessage("DwhPropertyLog", "/property-log", clientCreateDate),
      pName(CheckStringLength(pName, "pName", 50)),
      pValue(CheckStringLength(pValue, "pValue", 50)),
      priority(priority) {}

Json DwhPropertyLog::Fields() const {
    return {{"pName", pName}, {"pValue", pValue}, {"priority", priority}};
}

// The direction lies in `flowType`, so taking 50 away is a Sink with an amount of 50. An amount of
// -50 would be logged and sent as it is.
DwhResourceLog::DwhResourceLog(FlowType flowType, const std::string& itemType, const std::string& itemId,
                               const std::string& currency, std::int64_t amount, std::int64_t clientCreateDate)
    : DwhMessage("DwhResourceLog", "/resource-log", clientCreateDate),
      amount(CheckNumberNonNegative(amount, "amount")),
      currency(CheckStringLength(currency, "currency", 50)),
      flowType(flowType),
      itemId(CheckStringLength(itemId, "itemId", 50)),
      itemType(CheckStringLength(itemType, "itemType", 50)) {}

// ParseFlowType runs before the base is built, so an unknown name throws without using up an
// `apiId`.
DwhResourceLog::DwhResourceLog(const std::string& flowType, const std::string& itemType, const std::string& itemId,
                               const std::string& currency, std::int64_t amount, std::int64_t clientCreateDate)
    : DwhResourceLog(ParseFlowType(flowType), itemType, itemId, currency, amount, clientCreateDate) {}

Json DwhResourceLog::Fields() const {
    return {
        {"amount", amount}, {"currency", currency}, {"flowType", NameOf(flowType)},
        {"itemId", itemId}, {"itemType", itemType},
    };
}

DwhRetentionLog::DwhRetentionLog(int day, Engine::DateTime localDate, std::int64_t clientCreateDate)
    : DwhMessage("DwhRetentionLog", "/retention-log", clientCreateDate), day(day), localDate(localDate) {}

// The text becomes a date here and Fields formats it again, so what goes out is in the form that
// VTime writes.
DwhRetentionLog::DwhRetentionLog(int day, const std::string& localDate, std::int64_t clientCreateDate)
    : DwhRetentionLog(day, VTime::StringToDate(localDate), clientCreateDate) {}

Json DwhRetentionLog::Fields() const {
    return {{"day", day}, {"localDate", VTime::DateToString(localDate)}};
}

// Takes the id that is current at construction, so a record for any other session needs the
// constructor below.
DwhSessionLog::DwhSessionLog(int sessionTime, const std::string& gameMode, std::int64_t clientCreateDate)
    : DwhSessionLog(gameMode, PlayerParams::SessionId(), sessionTime, clientCreateDate) {}

DwhSessionLog::DwhSessionLog(const std::string& gameMode, int sessionId, int sessionTime, std::int64_t clientCreateDate)
    : DwhMessage("DwhSessionLog", "/session-log", clientCreateDate),
      gameMode(CheckStringLength(gameMode, "gameMode", 100)),
      sessionId(sessionId),
      sessionTime(sessionTime) {}

Json DwhSessionLog::Fields() const {
    return {{"gameMode", gameMode}, {"sessionId", sessionId}, {"sessionTime", sessionTime}};
}

void DwhExceptionLog::Send() const {
    const auto request = HttpRequest::Post(Endpoint(SdkSettings::Current().warehouseUrl, "/exception-log"),
                                           JsonText::Dump({{"message", Message}}));
    // Set before Schedule, so that the request has its limit when it starts.
    request->Timeout = Engine::TimeSpan::FromSeconds(kExceptionTimeoutSeconds);
    request->Schedule();
}

}  // namespace Vantor
