/*
 * Reads JSON members with strict types and turns each failure into a `BadDocument` that names the
 * member's path. `Get` converts through the `Convert` overloads, and `Read` and its relatives wrap
 * it in `Salvage`, which decides whether a failure is thrown or noted. Two members steer this:
 * `damage` says where problems can be noted, and `salvages` whether every member is a part of its
 * own. Both set is a salvaging reader, only `damage` is a record's reader, and neither is a fully
 * strict one.
 */
#include "game/data/json/json_reader.h"

#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/prefs/json_date_time.h"
#include "base/prefs/json_integer.h"
#include "game/data/local_clock.h"
#include "modules/inventory/item_data.h"

namespace Mosaiq {
namespace {

using Engine::Json;
using Zeltor::Base::JsonDateTime;
using Zeltor::OtherModules::Inventory::ItemList;
using Zeltor::OtherModules::Inventory::ItemPtr;

// Throws no `BadDocument`, since the path isn't known here; `Get` catches this and adds it.
void Expect(bool holds, const char* what) {
    if (!holds) throw std::invalid_argument(std::string("expected ") + what);
}

/// Booleans, texts and items, whose own conversions take nothing else.
template <class T>
void Convert(const Json& json, T& value) {
    json.get_to(value);
}

// `bool` is not a signed integral type, so it goes to the general overload above.
template <std::signed_integral T>
void Convert(const Json& json, T& value) {
    value = Zeltor::Base::ReadInteger<T>(json);
}

void Convert(const Json& json, float& value) {
    // The range is checked as a double before narrowing: 1e39 is above the largest float, about
    // 3.4e38, and is refused. The type check keeps out `true`, which the library would convert to
    // 1.
    Expect(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max(), "a number");
    json.get_to(value);
}

void Convert(const Json& json, JsonDateTime& value) {
    json.get_to(value);
    // Not every number is a date, and one that isn't must throw here rather than when it is used.
    static_cast<void>(static_cast<Engine::DateTime>(value));
}

template <class T>
void Convert(const Json& json, std::vector<T>& values) {
    Expect(json.is_array(), "a list");
    // Each element goes through its own overload, with that overload's checks. One bad element
    // throws and so fails the whole list.
    for (const Json& element : json) Convert(element, values.emplace_back());
}

}  // namespace

JsonReader::JsonReader(const Json& object, std::string path) : JsonReader(object, std::move(path), nullptr, false) {}

// Only a pointer to the object is kept, so the JSON must outlive the reader and the readers made
// from it.
JsonReader::JsonReader(const Json& object, std::string path, Damage* damage, bool salvages)
    : object(&object), path(std::move(path)), damage(damage), salvages(salvages) {
    if (!object.is_object()) throw BadDocument((this->path.empty() ? "the document" : this->path) + " is no object");
}

// A null counts as absent, so `Get` reports it as missing rather than as a wrong type.
bool JsonReader::Has(const std::string& name) const {
    return object->contains(name) && !IsNull(name);
}

bool JsonReader::IsNull(const std::string& name) const {
    return object->contains(name) && object->at(name).is_null();
}

template <class T>
T JsonReader::Get(const std::string& name) const {
    // Stays outside the `try`, so that a missing member is reported as such and not wrapped in "is
    // wrong".
    const Json& member = Member(name);
    try {
        T value{};
        Convert(member, value);
        return value;
    } catch (const std::exception& error) {
        Reject(name, std::string("is wrong: ") + error.what());
    }
}

template <class T>
T JsonReader::Get(const std::string& name, std::size_t index) const {
    const std::string element = ElementName(name, index);
    // `Length` first rejects a member that is no list. In a list of 3, index 3 is reported as
    // missing.
    if (index >= Length(name)) Reject(element, "is missing");
    try {
        T value{};
        Convert(Member(name)[index], value);
        return value;
    } catch (const std::exception& error) {
        Reject(element, std::string("is wrong: ") + error.what());
    }
}

std::size_t JsonReader::Length(const std::string& name) const {
    if (!Member(name).is_array()) Reject(name, "is no list");
    return Member(name).size();
}

template <class T>
T JsonReader::GetAmount(const std::string& name, std::size_t index) const {
    return NotBelowZero(Get<T>(name, index), ElementName(name, index));
}

// The templates are defined in this file, so a type used elsewhere needs its line here, or the
// program won't link.
template bool JsonReader::Get(const std::string&) const;
template int JsonReader::Get(const std::string&) const;
template float JsonReader::Get(const std::string&) const;
template std::string JsonReader::Get(const std::string&) const;
template JsonDateTime JsonReader::Get(const std::string&) const;
template ItemPtr JsonReader::Get(const std::string&) const;
template ItemList JsonReader::Get(const std::string&) const;
template std::vector<int> JsonReader::Get(const std::string&) const;
template std::vector<std::int64_t> JsonReader::Get(const std::string&) const;
template std::vector<float> JsonReader::Get(const std::string&) const;
template int JsonReader::Get(const std::string&, std::size_t) const;
template std::int64_t JsonReader::GetAmount(const std::string&, std::size_t) const;

void JsonReader::ReadMoment(const std::string& name, JsonDateTime& field, Engine::DateTime latest,
                            Engine::DateTime fresh) const {
    // An absent moment leaves the field alone; `fresh` is only for one that is present but wrong.
    if (!Has(name)) return;
    Salvage(
        [&] {
            const auto moment = static_cast<Engine::DateTime>(Get<JsonDateTime>(name));
            // Compared as instants, so that neither a change of the clocks nor of the zone makes one look later.
            if (LocalClock::TimeUntil(moment) > LocalClock::TimeUntil(latest))
                Reject(name, "is " + moment.Format("yyyy-MM-dd HH:mm") + ", further ahead than it is ever set");
            field = moment;
        },
        [&] { field = fresh; });
}

void JsonReader::ReadAmount(const std::string& name, int& field) const {
    if (!Has(name)) return;
    // Uses `SalvageAlone`, so that inside a record -3 is noted and becomes 0 while the rest of the
    // record is still read. Without a `damage` list it throws.
    SalvageAlone([&] { field = NotBelowZero(Get<int>(name), name); }, [&] { field = 0; });
}

void JsonReader::Salvage(const std::function<void()>& read, const std::function<void()>& fresh) const {
    if (!salvages) return read();
    SalvageAlone(read, fresh);
}

void JsonReader::SalvageAlone(const std::function<void()>& read, const std::function<void()>& fresh) const {
    if (!damage) return read();
    try {
        read();
    } catch (const BadDocument& problem) {
        damage->emplace_back(problem.what());
        if (fresh) fresh();
    }
}

JsonReader JsonReader::Object(const std::string& name) const {
    // Members inside are salvaged one by one, but a missing object or one of another type throws
    // here, even from a salvaging reader.
    return JsonReader(Member(name), PathOf(name), damage, salvages);
}

std::vector<JsonReader> JsonReader::Objects(const std::string& name) const {
    const Json& list = Member(name);
    if (!list.is_array()) Reject(name, "is no list");
    std::vector<JsonReader> readers;
    // The readers get no `damage`, so even `ReadAmount` throws in them. The size before the
    // insertion is the entry's index.
    for (const Json& entry : list)
        readers.emplace_back(entry, PathOf(name) + '[' + std::to_string(readers.size()) + ']');
    return readers;
}

void JsonReader::ReadRecord(const std::string& name, const RecordReader& read,
                            const std::function<void()>& fresh) const {
    // The record's reader is made inside the lambda, so a missing member or one that is no object
    // also leads to `fresh`.
    Salvage([&] { read(ForRecord(Member(name), PathOf(name))); }, fresh);
}

bool JsonReader::ReadRecords(const std::string& name, const RecordReader& read,
                             const std::function<void()>& fresh) const {
    const Json* list = nullptr;
    // First only the list itself is checked, then each element is salvaged apart, so a bad element
    // costs just itself. `fresh` runs in that element's turn, which lets the caller keep
    // positions. An empty list returns true.
    Salvage([&] {
        if (!Member(name).is_array()) Reject(name, "is no list");
        list = &Member(name);
    });
    if (!list) return false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        Salvage([&] { read(ForRecord((*list)[i], PathOf(name) + '[' + std::to_string(i) + ']')); }, fresh);
    }
    return true;
}

void JsonReader::Reject(const std::string& name, const std::string& problem) const {
    throw BadDocument(PathOf(name) + ' ' + problem);
}

const Json& JsonReader::Member(const std::string& name) const {
    if (!Has(name)) Reject(name, "is missing");
    return object->at(name);
}

std::string JsonReader::ElementName(const std::string& name, std::size_t index) {
    return name + '[' + std::to_string(index) + ']';
}

std::string JsonReader::PathOf(const std::string& name) const {
    // With the path "mss[2]" and the name "ic" this gives "mss[2].ic".
    return path.empty() ? name : path + '.' + name;
}

}  // namespace Mosaiq
