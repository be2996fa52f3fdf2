/*
 * Loads the list of migration steps and holds the work that each can name. `Read` pairs a data
 * version with a `Step`, which wraps one of the functions below and runs it when executed. Most of
 * the level steps go through `FollowMaps`, which moves the progress records so that each stays
 * with its map. A position table describes the move from the order just before that step, so the
 * steps depend on being run in sequence.
 */
#include "game/data/saves/migrations.h"

#include <map>

#include "game/data/configs/data_configs.h"
#include "game/data/saves/daily/daily_challenge_save_data.h"
#include "game/data/saves/levels/exclusive_mode_save_data.h"
#include "game/data/saves/levels/normal_mode_save_data.h"
#include "game/data/saves/levels/picture_mode_save_data.h"
#include "game/data/saves/player/ingame_save_data.h"
#include "game/data/saves/player/tutorial_save_data.h"

// The steps run on the loaded documents, before any record has its designer data. They save nothing themselves.
namespace Mosaiq {
namespace {

/// A level that has been played keeps its state.
void Open(NormalLevelSaveData& level) {
    if (level.IsLocked()) level.ForceUnlockLevel(false);
}

// Says whether the level that stands first after a move is also opened. A record that was locked
// further down can land there.
enum class FirstLevel { AsItWas, Open };

/// The normal and the hard maps have moved: position `k` now holds the map from `oldPositions[k]`.
void FollowMaps(const std::vector<int>& oldPositions, FirstLevel first) {
    for (const bool isHard : {false, true}) {
        auto& list = Saved<NormalModeSaveData>().ListOf(isHard);
        // `Reorder` looks up each position with a bounds check, so a list shorter than the table
        // is left alone. As the tables are not empty, this also makes `front()` valid.
        if (list.All().size() < oldPositions.size()) continue;
        list.Reorder(oldPositions);
        if (first == FirstLevel::Open) Open(*list.All().front());
    }
}

void OpenFifthLevelIfEarned(const NormalModeSaveData::List::Records& levels,
                            const std::vector<NormalLevelConfigData>& configs) {
    // Index 3 is the fourth level and 4 the fifth. The unlock type is taken from the designer data
    // directly, because the records' own `Config()` would still throw.
    if (levels.size() > 4 && levels[3]->IsWon() && configs[4].UnlockType == UnlockType::PreCompleted) Open(*levels[4]);
}

void Upto_1_0_10_Action() {
    Open(*Saved<NormalModeSaveData>().HardLevels().at(0));
}

void Upto_1_0_11_Action() {
    Saved<ExclusiveModeSaveData>().CreateData();
    const auto& save = Saved<NormalModeSaveData>();
    OpenFifthLevelIfEarned(save.NormalLevels(), DataConfigs::NormalMapConfigData()->NormalLevels);
    OpenFifthLevelIfEarned(save.HardLevels(), DataConfigs::NormalMapConfigData()->HardLevels);
}

void Upto_1_0_12_Action() {
    // Position 4 takes the record from 6, 5 the one from 4, 6 the one from 7 and 7 the one from 5.
    // The first four stay.
    FollowMaps({0, 1, 2, 3, 6, 4, 7, 5}, FirstLevel::AsItWas);
}

void Upto_1_0_13_Action() {
    // Counts the introduction as done. `SetHasTutorial` takes false for this, because its flag
    // means that the tutorial is still to be shown.
    Saved<TutorialSaveData>().SetIsCompleteTutorial(true);
    Saved<DailyChallengeModeSaveData>().SetIsLocked(false);
    Saved<IngameSaveData>().SetHasShowMedalFeature(true);
    Saved<IngameSaveData>().SetHasTutorial(false);
}

void Upto_1_0_14_Action() {
    // Records 1 and 2 change places, as do 3 and 4. The one from 7 moves to 5, which pushes 5 and
    // 6 down by one.
    FollowMaps({0, 2, 1, 4, 3, 7, 5, 6}, FirstLevel::AsItWas);
}

void Upto_1_0_18_Action() {
    // The records from 8 and 9 come to the front and the other eight move down by two, so the
    // first level is now the old ninth.
    FollowMaps({8, 9, 0, 1, 2, 3, 4, 5, 6, 7}, FirstLevel::Open);
}

void Upto_1_0_22_Action() {
    // Records 6 to 15 move up to positions 2 to 11, and 2 to 5 go behind them, to 12 to 15.
    FollowMaps({0, 1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 2, 3, 4, 5}, FirstLevel::Open);
}

void Upto_1_0_23_Action() {
    // The record from 16 is inserted at position 6, so 6 to 15 move down by one and 17 stays.
    FollowMaps({0, 1, 2, 3, 4, 5, 16, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17}, FirstLevel::Open);
}

/// The picture is another one now. The stickers that the player owns open its pieces.
void Upto_1_0_26_Action() {
    Saved<PictureModeSaveData>().CreateData();
}

class Step final : public Zeltor::Base::ActionObject<> {
public:
    explicit Step(Engine::Action work) : work(std::move(work)) {}
    // The work is finished when this returns. Neither argument is used.
    void Execute(std::any /*user*/, Engine::Action /*onCompleted*/) override { work(); }

private:
    Engine::Action work;
};

// An entry without an action gives null, while an unknown name is rejected. The names are matched
// as text, so renaming one here also means changing the migration file.
std::shared_ptr<Step> ReadAction(const JsonReader& in) {
    if (!in.Has("action")) return nullptr;
    const std::map<std::string, Engine::Action> actions{
        {"Upto_1_0_10_Action", Upto_1_0_10_Action}, {"Upto_1_0_11_Action", Upto_1_0_11_Action},
        {"Upto_1_0_12_Action", Upto_1_0_12_Action}, {"Upto_1_0_13_Action", Upto_1_0_13_Action},
        {"Upto_1_0_14_Action", Upto_1_0_14_Action}, {"Upto_1_0_18_Action", Upto_1_0_18_Action},
        {"Upto_1_0_22_Action", Upto_1_0_22_Action}, {"Upto_1_0_23_Action", Upto_1_0_23_Action},
        {"Upto_1_0_26_Action", Upto_1_0_26_Action},
    };
    const auto name = in.Get<std::string>("action");
    if (!actions.contains(name)) in.Reject("action", "is no migration: " + name);
    return std::make_shared<Step>(actions.at(name));
}

}  // namespace

void SaveMigrations::Read(const Engine::Json& document) {
    for (const JsonReader& step : JsonReader(document).Objects("localStepConfigs")) {
        // Entries are appended in file order, and one without an action still keeps its version.
        localStepConfigs.push_back({step.Get<int>("version"), ReadAction(step)});
    }
}

}  // namespace Mosaiq
