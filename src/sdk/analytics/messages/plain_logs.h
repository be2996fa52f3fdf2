/*
 * Declares warehouse records for ads, definitions, properties, resources, retention and sessions,
 * and a separate exception report. A caller builds a record, which checks its fields at once, and
 * hands it to MessageSender::Enqueue or calls Wrap; both reach the private Fields override through
 * the base's ToJson. The records have no setters, so their own fields stay as construction left
 * them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "sdk/analytics/analytic_enums.h"
#include "sdk/analytics/messages/dwh_message.h"

// The records that only carry what they are given.
namespace Vantor {

class DwhAdLog : public DwhMessage {
public:
    DwhAdLog(AdType type, const std::string& adWhere, std::int64_t clientCreateDate);
    DwhAdLog(AdType type, const std::string& adWhere, const std::string& adPrecision, const std::string& adCountry,
             double adRev, const std::string& adNetwork, const std::string& adMediation, std::int64_t clientCreateDate);

private:
    Engine::Json Fields() const override;

    AdType type;
    std::string adWhere;
    // Unset when the caller gave no revenue details; the long constructor fills all four optionals
    // together.
    std::optional<std::string> adPrecision;
    std::optional<std::string> adCountry;
    // Not optional, so a record from the short constructor reports 0 here.
    double adRev = 0;
    std::optional<std::string> adNetwork;
    std::optional<std::string> adMediation;
};

class DwhDefineLog : public DwhMessage {
public:
    // The limits are 30 characters for `type` and 2000 for `jsonContent`; longer text is logged
    // and cut.
    DwhDefineLog(const std::string& type, const std::string& jsonContent, std::int64_t clientCreateDate);

private:
    Engine::Json Fields() const override;

    std::string type;
    std::string jsonContent;
};

class DwhPropertyLog : public DwhMessage {
public:
    DwhPropertyLog(const std::string& pName, const std::string& pValue, int priority, std::int64_t clientCreateDate);

private:
    Engine::Json Fields() const override;

    std::string pName;
    std::string pValue;
    int priority;
};

class DwhResourceLog : public DwhMessage {
public:
    DwhResourceLog(FlowType flowType, const std::string& itemType, const std::string& itemId,
                   const std::string& currency, std::int64_t amount, std::int64_t clientCreateDate);
    /// Throws a `DwhMessageException` when `flowType` is not the name of one.
    DwhResourceLog(const std::string& flowType, const std::string& itemType, const std::string& itemId,
                   const std::string& currency, std::int64_t amount, std::int64_t clientCreateDate);

private:
    Engine::Json Fields() const override;

    std::int64_t amount;
    std::string currency;
    FlowType flowType;
    std::string itemId;
    std::string itemType;
};

class DwhRetentionLog : public DwhMessage {
public:
    DwhRetentionLog(int day, Engine::DateTime localDate, std::int64_t clientCreateDate);
    DwhRetentionLog(int day, const std::string& localDate, std::int64_t clientCreateDate);

private:
    Engine::Json Fields() const override;

    int day;
    // Kept as a date and turned into text only in Fields.
    Engine::DateTime localDate;
};

/// Times are seconds.
class DwhSessionLog : public DwhMessage {
public:
    // The two constructors take time and mode in opposite orders; in the second, the session id
    // stands between them.
    DwhSessionLog(int sessionTime, const std::string& gameMode, std::int64_t clientCreateDate);
    DwhSessionLog(const std::string& gameMode, int sessionId, int sessionTime, std::int64_t clientCreateDate);

private:
    Engine::Json Fields() const override;

    std::string gameMode;
    int sessionId;
    int sessionTime;
};

/// A bare report, without the common members, that bypasses the queue and is tried once.
struct DwhExceptionLog {
    // Takes what fmt can format. The text is made here, so `data` need not outlive the
    // constructor.
    template <class Data>
    explicit DwhExceptionLog(const Data& data) : Message(fmt::to_string(data)) {}

    std::string Message;

    void Send() const;
};

}  // namespace Vantor
