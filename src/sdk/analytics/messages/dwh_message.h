#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "sdk/analytics/data_wrapper.h"
#include "sdk/core/exceptions.h"

namespace Vantor {

/// A record cannot be built.
class DwhMessageException : public VSdkException {
public:
    using VSdkException::VSdkException;
};

/// A record for the data warehouse. It describes the player as they are when it is built; only `clientCreateDate`, in
/// Unix milliseconds, is the moment at which the game asked for it. An invalid field is logged and repaired or kept.
class DwhMessage {
public:
    virtual ~DwhMessage() = default;

    const std::string& MessageType() const { return messageType; }
    /// The address that records of this type are posted to.
    std::string GetAPI() const;
    std::string ToJson() const;
    /// Logs the record and puts it in an envelope.
    DataWrapper Wrap() const;

protected:
    DwhMessage(std::string messageType, std::string path, std::int64_t clientCreateDate);

    /// The members of this type. One that has the name of a common member replaces it.
    virtual Engine::Json Fields() const = 0;

    /// Gives at most `maxLength` characters.
    std::string CheckStringLength(const std::string& str, std::string_view fieldName, std::size_t maxLength) const;
    /// Gives the value as it is.
    template <class Number>
    Number CheckNumberNonNegative(Number value, std::string_view fieldName) const {
        if (value < 0) ReportNegative(fmt::to_string(value), fieldName);
        return value;
    }

private:
    /// Counts the records of this type that the device has made, from 0.
    int GetApiId() const;
    void ReportNegative(std::string_view value, std::string_view fieldName) const;

    std::string messageType;
    std::string path;

    std::string abTestingValue;
    std::string abTestingVariable;
    std::string accountId;
    std::string installDay;
    int maxPassedLevel;
    int retentionDay;
    int apiId;
    std::int64_t clientCreateDate;
};

}  // namespace Vantor
