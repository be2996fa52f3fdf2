#pragma once

#include <memory>

#include "game/data/saves/levels/level_record.h"

namespace Mosaiq {

/// The levels of one list on the home screen.
template <class Level>
class LevelList : public RecordList<Level> {
public:
    void Attach(const typename RecordList<Level>::Configs& configs) {
        RecordList<Level>::Attach(configs);
        for (const auto& level : this->All()) level->DropUnknownSlots();
    }

    /// Where the list scrolls to: the first playable level, or else the first.
    std::shared_ptr<Level> DefaultLevel() const {
        const auto playable = this->Find(&Level::IsPlayable);
        return playable ? playable : this->All().at(0);
    }

    /// Completed levels too are unplayed afterwards. It does not save.
    void ForceUnlockReleased() {
        for (const auto& level : this->All()) {
            if (level->Config().IsReleased()) level->ForceUnlockLevel(false);
        }
    }
};

/// The module of a mode that has one list of levels.
template <class Level>
class LevelListModule : public SaveModule {
public:
    using Configs = typename LevelList<Level>::Configs;

    const typename LevelList<Level>::Records& Levels() const { return ls.All(); }
    /// -1 for a record that is not in the list.
    int GetIndex(const Level& level) const { return ls.IndexOf(level); }
    std::shared_ptr<Level> GetDefaulLevel() const { return ls.DefaultLevel(); }

    void CreateData() override { ls.Create(LevelConfigs()); }
    void InitData() override { ls.Attach(LevelConfigs()); }

protected:
    LevelListModule(std::string key, std::string surplusError)
        : SaveModule(std::move(key)), surplusError(std::move(surplusError)) {}

    virtual const Configs& LevelConfigs() const = 0;
    void Read(const JsonReader& in) override { ls.Read(in, "ls", LevelConfigs(), surplusError); }
    void Write(const JsonWriter& out) const override { ls.Write(out, "ls"); }

    LevelList<Level> ls;

private:
    std::string surplusError;
};

}  // namespace Mosaiq
