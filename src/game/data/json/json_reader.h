#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/prefs/json_date_time.h"
#include "engine/core/json.h"

namespace Mosaiq {

/// A document is not what its reader expects.
class BadDocument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a salvaging reader could not read: one problem for each part that kept its default.
using Damage = std::vector<std::string>;

/// Reads the members of one JSON object, and takes no value of another type in their place.
/// Whatever is wrong throws a `BadDocument` that says where, unless the reader salvages: then each member is a part
/// of its own, and one that is wrong is noted in the damage and keeps its default while the others are read. The
/// readers of a document's records don't salvage, since a record reads whole or not at all, but they note in the
/// document's damage what `ReadAmount` could not read.
class JsonReader {
public:
    explicit JsonReader(const Engine::Json& object, std::string path = {});
    JsonReader(const Engine::Json& object, Damage& damage) : JsonReader(object, {}, &damage, true) {}

    /// Present, and not null.
    bool Has(const std::string& name) const;
    bool IsNull(const std::string& name) const;

    /// For booleans, numbers, texts, dates and items, and for lists of numbers and of items.
    template <class T>
    T Get(const std::string& name) const;
    /// Element `index` of the list `name`, as `Get` reads a member.
    template <class T>
    T Get(const std::string& name, std::size_t index) const;
    /// The number of elements of the list `name`.
    std::size_t Length(const std::string& name) const;
    /// As `Get`, for an amount or a count of something, which can't be below zero.
    template <class T>
    T GetAmount(const std::string& name, std::size_t index) const;
    /// The field is left as it was where the member is wrong.
    template <class T>
    void Read(const std::string& name, T& field) const {
        Salvage([&] { field = Get<T>(name); });
    }
    template <class T>
    void ReadIfPresent(const std::string& name, T& field) const {
        if (Has(name)) Read(name, field);
    }
    /// For a field whose own default would mislead, as a date of long ago would: where the member is wrong, the
    /// field takes `fresh`.
    template <class T>
    void ReadIfPresent(const std::string& name, T& field, const std::type_identity_t<T>& fresh) const {
        if (Has(name)) Salvage([&] { field = Get<T>(name); }, [&] { field = fresh; });
    }

    /// As `ReadIfPresent` with `fresh`, for a moment that its feature never sets later than `latest`: one that is
    /// later was set while the clock ran ahead, and would hold the feature back until the clock reaches it again.
    void ReadMoment(const std::string& name, Zeltor::Base::JsonDateTime& field, Engine::DateTime latest,
                    Engine::DateTime fresh) const;
    /// As `ReadIfPresent` with `fresh` 0, for an amount or a count of something, which can't be below zero. Within a
    /// record too it is a part of its own, since nothing else in the record depends on it: one wrong amount costs
    /// no record.
    void ReadAmount(const std::string& name, int& field) const;

    /// Reads one part of the document with `read`. Where that part is wrong, a salvaging reader notes why and runs
    /// `fresh`, which gives the part its default; a strict one lets the `BadDocument` through.
    void Salvage(const std::function<void()>& read, const std::function<void()>& fresh = {}) const;

    /// An object of members, which a salvaging reader reads member by member too.
    JsonReader Object(const std::string& name) const;
    /// Strict readers of the elements.
    std::vector<JsonReader> Objects(const std::string& name) const;

    using RecordReader = std::function<void(const JsonReader&)>;
    /// The object `name` as one record: `read` gets a strict reader, so the record reads whole or, through `fresh`,
    /// not at all.
    void ReadRecord(const std::string& name, const RecordReader& read, const std::function<void()>& fresh) const;
    /// Each element of the list `name` as one record, in order, `fresh` standing in for one that is wrong.
    /// False where a salvaging reader found the list wrong as a whole, and so read none.
    bool ReadRecords(const std::string& name, const RecordReader& read, const std::function<void()>& fresh) const;

    /// `problem` continues a sentence about the member: "is empty".
    [[noreturn]] void Reject(const std::string& name, const std::string& problem) const;

private:
    JsonReader(const Engine::Json& object, std::string path, Damage* damage, bool salvages);
    /// A strict reader of a record of this reader's document.
    JsonReader ForRecord(const Engine::Json& record, std::string recordPath) const {
        return JsonReader(record, std::move(recordPath), damage, false);
    }
    /// As `Salvage`, also in a strict reader of a record.
    void SalvageAlone(const std::function<void()>& read, const std::function<void()>& fresh) const;

    const Engine::Json& Member(const std::string& name) const;
    std::string PathOf(const std::string& name) const;
    /// "ams[2]".
    static std::string ElementName(const std::string& name, std::size_t index);
    /// An amount or a count of something, which `name` holds.
    template <class T>
    T NotBelowZero(T amount, const std::string& name) const {
        if (amount < 0) Reject(name, "is below zero");
        return amount;
    }

    const Engine::Json* object;
    std::string path;
    /// The document's; null for designer data.
    Damage* damage = nullptr;
    bool salvages = false;
};

}  // namespace Mosaiq
