/*
 * Routes requests by address: one that starts with a slash is answered here, any other goes to the
 * real client if there is one. Paths ending in "-log" are stored as records, the configuration
 * request gets an empty result, and the rest get 404. Being out of reach is thrown as HttpError,
 * while a record that can't be stored is answered with a reply.
 */
#include "standins/local_backend.h"

#include <nlohmann/json.hpp>

#include "engine/app/app.h"
#include "engine/core/bounded_json.h"

namespace StandIns {

using Engine::Json;
using Services::HttpError;
using Services::HttpMessage;
using Services::HttpReply;

HttpReply LocalBackend::Send(const HttpMessage& message) {
    if (!message.url.starts_with('/')) {
        if (!network) throw HttpError("No network to reach " + message.url);
        return network->Send(message);
    }
    if (failing || !Engine::App::IsOnline()) throw HttpError("Cannot reach " + message.url);
    if (message.url.ends_with("/getRemoteConfigsByFilters")) return {200, R"({"runningABTesting":null,"configs":[]})"};
    return message.url.ends_with("-log") ? Store(message) : HttpReply{404};
}

HttpReply LocalBackend::Store(const HttpMessage& message) {
    try {
        const Json body = Engine::ReadJson(message.body);
        // An exception report comes without an envelope.
        const Json record = body.contains("data") ? Engine::ReadJson(body["data"].get<std::string>()) : body;
        // A body that is valid JSON but no object, such as [1], makes value() throw here and is
        // turned down like an unreadable one.
        warehouse.Append({{"path", message.url}, {"type", body.value("MessageType", "")}, {"data", record}});
        return {200, "SS"};
    } catch (const Json::exception& error) {
        // Any text but "SS" turns the record down for good; an error status would bring it back for ever.
        return {200, error.what()};
    } catch (const Engine::UnreadableJson& error) {
        return {200, error.what()};
    } catch (const std::exception& error) {
        return {500, error.what()};
    }
}

}  // namespace StandIns
