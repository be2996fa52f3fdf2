#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "game/data/json/json_reader.h"
#include "game/data/json/json_writer.h"

namespace Mosaiq {

/// Gives a record the entry of designer data that it stands for, once its module has been initialised.
template <class ConfigData, class... Base>
class Configured : public Base... {
public:
    using ConfigType = ConfigData;

    const ConfigData& Config() const {  // NOLINT(modernize-use-override): only some bases declare it.
        if (!config) throw Engine::NullReference();
        return *config;
    }
    void SetConfig(const ConfigData& value) { config = &value; }

private:
    const ConfigData* config = nullptr;
};

/// One record for each entry of a list of designer data, at the same position.
template <class Record>
class RecordList {
public:
    using Records = std::vector<std::shared_ptr<Record>>;
    using Configs = std::vector<typename Record::ConfigType>;

    const Records& All() const { return records; }
    /// By identity; -1 for a record that is not in the list.
    int IndexOf(const Record& record) const {
        const auto found = std::ranges::find(records, &record, &std::shared_ptr<Record>::get);
        return found == records.end() ? -1 : static_cast<int>(found - records.begin());
    }
    /// Null when none matches.
    template <class Predicate>
    std::shared_ptr<Record> Find(Predicate matches) const {
        const auto found = std::ranges::find_if(records, matches);
        return found == records.end() ? nullptr : *found;
    }

    void Create(const Configs& configs) {
        *this = {};
        Extend(configs);
    }
    void Attach(const Configs& configs) {
        for (std::size_t i = 0; i < records.size(); ++i) records[i]->SetConfig(configs.at(i));
    }
    /// Position `k` takes the record that stood at `oldPositions[k]`; those after them stay.
    void Reorder(const std::vector<int>& oldPositions) {
        const Records old = records;
        for (std::size_t k = 0; k < oldPositions.size(); ++k) records.at(k) = old.at(oldPositions[k]);
    }

    /// A stored list that is too short is extended. One that is too long logs `surplusError`. Where the reader
    /// salvages, a record that can't be read is fresh, and so is every record of a list that can't: then it returns
    /// false.
    bool Read(const JsonReader& in, const std::string& name, const Configs& configs, std::string_view surplusError) {
        RecordList stored;
        const auto keep = [&stored, &configs](std::shared_ptr<Record> record) {
            (stored.records.size() < configs.size() ? stored.records : stored.surplus).push_back(std::move(record));
        };
        const bool found = in.ReadRecords(
            name,
            [&keep](const JsonReader& entry) {
                auto record = std::make_shared<Record>();
                record->Read(entry);
                keep(std::move(record));
            },
            [&] { keep(stored.Fresh(configs)); });
        if (!stored.surplus.empty()) Engine::Log::Error(surplusError);
        *this = std::move(stored);
        Extend(configs);
        return found;
    }
    void Write(const JsonWriter& out, const std::string& name) const {
        Records stored = records;
        stored.insert(stored.end(), surplus.begin(), surplus.end());
        const std::vector<JsonWriter> entries = out.Objects(name, stored.size());
        for (std::size_t i = 0; i < stored.size(); ++i) stored[i]->Write(entries[i]);
    }

private:
    void Extend(const Configs& configs) {
        while (records.size() < configs.size()) records.push_back(Fresh(configs));
    }
    /// The record of the next position, as it is for a player who has not reached it yet. Past the end of the
    /// designer data, where there is no entry to start from, it has the defaults of its class.
    std::shared_ptr<Record> Fresh(const Configs& configs) const {
        auto record = std::make_shared<Record>();
        if constexpr (requires { record->StartAs(configs.front()); }) {
            if (records.size() < configs.size()) record->StartAs(configs[records.size()]);
        }
        return record;
    }

    Records records;
    /// Stored beyond the end of the designer data. They are only written back, in case their entries return.
    Records surplus;
};

}  // namespace Mosaiq
