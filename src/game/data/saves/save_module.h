#pragma once

#include <string>

#include "game/data/json/json_reader.h"
#include "game/data/json/json_writer.h"
#include "modules/saveload/local_save_load_manager.h"

namespace Mosaiq {

using Zeltor::OtherModules::LocalSaveLoad::LocalSaveLoadManager;

/// A part of the player's progress, kept as one JSON document in the preferences.
class SaveModule : public Zeltor::OtherModules::LocalSaveLoad::LocalSaveLoadable {
public:
    /// A damaged document is kept under the first free key of "KEY.damaged", "KEY.damaged.2", ... What can be read of
    /// it is kept, and only the parts that can't take their defaults: a member, a record of a list, or a whole list.
    /// A document that is no JSON object at all, or no text (a number, NULL, an empty text), leaves the module to
    /// start from its defaults.
    void LoadData() final;
    bool HasStoredData() const final;
    void InitData() override {}
    void SaveData() final;
    void EaseData() override { CreateData(); }

protected:
    explicit SaveModule(std::string key) : key(std::move(key)) {}

    virtual void Read(const JsonReader& in) = 0;
    virtual void Write(const JsonWriter& out) const = 0;
    virtual void OnNoDocument() { CreateData(); }

private:
    /// Logs the problems, and copies the stored text to where the next save won't overwrite it, unless the same text
    /// is kept already.
    void KeepDamagedDocument(const std::string& problems, const std::string& original) const;

    std::string key;
};

/// The installed module of this type: `Saved<IngameSaveData>().HasTutorial()`. Throws when there is none.
template <class Module>
Module& Saved() {
    return *LocalSaveLoadManager::Get<Module>();
}

}  // namespace Mosaiq
