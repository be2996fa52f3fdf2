/*
 * Writes values into a JSON object that the caller owns. Inner writers point straight into that
 * object's members, so what they write lands in the document with no step to finish it.
 */
#include "game/data/json/json_writer.h"

#include <cstdint>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/prefs/json_date_time.h"

namespace Mosaiq {

using Engine::Json;

template <class T>
void JsonWriter::Write(const std::string& name, const T& value) const {
    if constexpr (std::is_same_v<T, float>) {
        // By way of its shortest text, or 0.3 would be stored as 0.30000001192092896.
        (*object)[name] = static_cast<double>(Json::parse(fmt::format("{}", value)));
    } else {
        (*object)[name] = value;
    }
}

// Each type that callers write needs its line here, because the template is defined in this file.
template void JsonWriter::Write(const std::string&, const bool&) const;
template void JsonWriter::Write(const std::string&, const int&) const;
template void JsonWriter::Write(const std::string&, const float&) const;
template void JsonWriter::Write(const std::string&, const std::nullptr_t&) const;
template void JsonWriter::Write(const std::string&, const Zeltor::Base::JsonDateTime&) const;
template void JsonWriter::Write(const std::string&, const std::vector<int>&) const;
template void JsonWriter::Write(const std::string&, const std::vector<std::int64_t>&) const;

JsonWriter JsonWriter::Object(const std::string& name) const {
    // Replaces whatever the member held before.
    return JsonWriter((*object)[name] = Json::object());
}

std::vector<JsonWriter> JsonWriter::Objects(const std::string& name, std::size_t count) const {
    std::vector<JsonWriter> writers;
    // The list gets its full length before any writer is made, so it never grows under their
    // pointers. A count of 0 still writes an empty list.
    for (Json& entry : (*object)[name] = Json::array_t(count, Json::object())) writers.emplace_back(entry);
    return writers;
}

}  // namespace Mosaiq
