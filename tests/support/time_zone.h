#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Testing {

/// Puts the device into a time zone, such as "Europe/Berlin", for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous = old;
        setenv("TZ", zone, 1);
    }
    ~TimeZone() { previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ"); }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> previous;
};

}  // namespace Testing
