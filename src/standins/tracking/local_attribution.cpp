/*
 * Keeps a local record of attribution events as JSON lines instead of sending them. Start settles
 * whether events are taken, and until it has succeeded SendEvent and LogAdRevenue return without a
 * trace. Ad revenue also needs StartAdRevenue. Both paths meet in Write, which adds the user and
 * the parameters to the line.
 */
#include "standins/tracking/local_attribution.h"

#include <nlohmann/json.hpp>

#include "engine/core/workers.h"

namespace StandIns {
namespace {

constexpr int kAccepted = 200;
constexpr int kRefused = 500;

}  // namespace

void LocalAttribution::Init(const std::string& /*devKey*/, const std::string& /*appId*/,
                            Services::ConversionListener* listener) {
    conversionListener = listener;
}

void LocalAttribution::Start() {
    started = !failStart;
    // The task holds a bare pointer to this object, which must therefore outlive it.
    Engine::Workers::PostToMainThread([this] {
        onRequestResponse.Raise(started ? kAccepted : kRefused);
        if (!conversionListener) return;
        started ? conversionListener->onConversionDataSuccess(R"({"status":"organic"})")
                : conversionListener->onConversionDataFail("The start was refused");
    });
}

void LocalAttribution::SendEvent(const std::string& name, const Services::TextPairs& parameters) {
    if (!started) return;
    Write({{"event", name}}, parameters);
    onInAppResponse.Raise(kAccepted);
}

void LocalAttribution::Log(const std::string& topic, const std::string& text) {
    if (debug) Engine::Log::Info("[LocalAttribution] {}: {}", topic, text);
}

void LocalAttribution::LogAdRevenue(const Services::AdRevenue& revenue) {
    if (!started || !adRevenueStarted) return;
    if (adRevenueDebug) Engine::Log::Info("[LocalAttribution] Ad revenue: {} {}", revenue.revenue, revenue.currency);
    Write({{"event", "ad_revenue"},
           {"network", revenue.monetizationNetwork},
           {"mediation", static_cast<int>(revenue.mediationNetwork)},
           {"revenue", revenue.revenue},
           {"currency", revenue.currency}},
          revenue.additionalParameters);
}

// Takes the line by value, so it can add to it and leave the caller's alone.
void LocalAttribution::Write(Engine::Json line, const Services::TextPairs& parameters) {
    if (!userId.empty()) line["user"] = userId;
    auto& values = line["parameters"] = Engine::Json::object();
    // The parameters have an object of their own, so one named "event" cannot overwrite the
    // event's name. If a name comes twice, the later value stays.
    for (const auto& [name, value] : parameters) values[name] = value;
    // A full disk must not stop the move that is being reported.
    Engine::Guarded([&] { file.Append(line); });
}

}  // namespace StandIns
