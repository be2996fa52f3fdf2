/*
 * Launches the save pipeline repeatedly with different versions and stored preferences, and
 * compares the order of its steps. Modules write their calls to a trace, and migrations write the
 * patch number they lead to. The preferences outlive Restart and Quit, so a launch sees the flag
 * and the version that the previous one left. Launch sets the version before it restarts and
 * empties the trace on return.
 */
#include "engine/core/prefs.h"
#include "modules/saveload/local_save_load_manager.h"
#include "support/engine_test.h"

namespace Zeltor::OtherModules::LocalSaveLoad {
namespace {

template <char kName>
struct Module : LocalSaveLoadable {
    Module(std::string& trace, const std::string& stored) : trace(trace), stored(stored) {}

    void Note(const char* step) { trace += fmt::format("{}{} ", step, kName); }
    void CreateData() override { Note("create"); }
    void LoadData() override { Note("load"); }
    bool HasStoredData() const override { return stored.find(kName) != std::string::npos; }
    void InitData() override { Note("init"); }
    void SaveData() override { Note("save"); }
    void EaseData() override { Note("ease"); }

    std::string& trace;
    /// The names of the modules that have a document.
    const std::string& stored;
};

struct Migration : Base::ActionObject<> {
    explicit Migration(Engine::Action work) : work(std::move(work)) {}
    void Execute(std::any, Engine::Action) override { work(); }

    Engine::Action work;
};

struct SavePipeline : Testing::EngineTest {
    std::string trace;
    std::string stored;
    LocalSaveLoadConfiguration config;

    SavePipeline() {
        // The steps are listed out of order but run by rising version. Each further part of a
        // version multiplies by 1000: 1.0.26 becomes 1'000'026 and 2.3 becomes 2003.
        for (const int patch : {26, 9, 13}) {
            config.localStepConfigs.push_back({1'000'000 + patch, std::make_shared<Migration>([this, patch] {
                                                   trace += fmt::format("to{} ", patch);
                                               })});
        }
        // A step without an action is passed over: it lies between 13 and 26 and leaves no word in
        // the trace.
        config.localStepConfigs.push_back({1'000'020});
    }

    /// What a launch of this version does to the modules.
    std::string Launch(std::string version) {
        settings.version = std::move(version);
        Restart();
        auto& manager = LocalSaveLoadManager::Instance();
        manager.RegisterModule(std::make_shared<Module<'X'>>(trace, stored));
        manager.Setup(config);
        // The second round must change nothing: each module type is kept once, with B before A.
        for (int twice = 0; twice < 2; ++twice) {
            manager.RegisterModule(std::make_shared<Module<'B'>>(trace, stored));
            manager.RegisterModule(std::make_shared<Module<'A'>>(trace, stored));
        }
        manager.Install();
        return std::exchange(trace, "");
    }
    static int StoredVersion() { return Engine::Prefs::GetInt("PIPELINE_LOCAL_SAVE_VERSION_KEY"); }
};

TEST_F(SavePipeline, AnOlderSaveIsMigratedOnceBetweenLoadingAndInitialising) {
    EXPECT_EQ(Launch("1.0.9"), "createB createA initB initA saveB saveA ");
    // Only steps above the stored version and up to the new one run, so 9 is left out. Both
    // modules load although stored is empty, because the flag left by the first launch is enough.
    EXPECT_EQ(Launch("1.0.26"), "loadB loadA to13 to26 initB initA saveB saveA ");
    EXPECT_EQ(Launch("1.0.12"), "loadB loadA initB initA saveB saveA ");
    EXPECT_EQ(StoredVersion(), 1'000'026) << "a downgrade keeps the version";
    EXPECT_TRUE(LocalSaveLoadManager::Get<Module<'A'>>());
    EXPECT_FALSE(LocalSaveLoadManager::Get<Module<'X'>>()) << "registered before the set-up";

    LocalSaveLoadManager::Instance().EaseAllData();
    EXPECT_EQ(trace, "easeB easeA initB initA saveB saveA ");
    // Unlike a downgrade, easing the data lowers the stored version to the running one.
    EXPECT_EQ(StoredVersion(), 1'000'012);
}

TEST_F(SavePipeline, AVersionThatDoesNotParseTouchesNoSave) {
    // At 1000 per part the last one would come to 3'000'000'000, more than a 32-bit int holds.
    // Each must fail before anything is written.
    for (const char* version : {"", "1.x", "1..2", "1.-2", "3.0.0.0"}) {
        EXPECT_THROW(Launch(version), std::invalid_argument) << version;
    }
    EXPECT_FALSE(Engine::Prefs::HasKey("HAS_LOCAL_DATA_KEY"));
    Launch("2.3");
    EXPECT_EQ(StoredVersion(), 2003);
}

TEST_F(SavePipeline, ADamagedVersionRunsNoMigrationAlsoWhereNoCopyWasKept) {
    using Value = Engine::PreferenceStore::Value;
    // Cut to 32 bits, the second value would be 0 as well. Taken as an old version, 0 would make
    // steps 9, 13 and 26 run on data that is already up to date.
    for (const Value& damage : {Value(std::int64_t{0}), Value(std::int64_t{1} << 32)}) {
        Launch("1.0.26");
        Quit();
        fake.preferences->values.insert_or_assign(PipelineLocalSaveData::PIPELINE_LOCAL_SAVE_VERSION_KEY, damage);
        fake.preferences->values.erase(PipelineLocalSaveData::PIPELINE_LOCAL_SAVE_VERSION_COPY_KEY);
        EXPECT_EQ(Launch("1.0.26"), "loadB loadA initB initA saveB saveA ") << Engine::Prefs::ToText(damage);
        EXPECT_EQ(log.TakeErrors("The stored data version"), 1);
        EXPECT_EQ(StoredVersion(), 1'000'026);
    }
}

TEST_F(SavePipeline, AFlagThatSaysThereIsNoSaveCostsNoDocument) {
    using Value = Engine::PreferenceStore::Value;
    constexpr auto kFlag = LocalSaveLoadManager::HAS_LOCAL_DATA_KEY;
    Launch("1.0.26");
    stored = "B";
    // Only the integer 1 says that there is a save. With no flag, 0, 2 or the text "1", the
    // documents decide: B has one and loads, A has none and is created.
    for (const auto& flag : {std::optional<Value>(), std::optional<Value>(std::int64_t{0}),
                             std::optional<Value>(std::int64_t{2}), std::optional<Value>("1")}) {
        Quit();
        // emplace does not replace a key that exists, so the old flag has to go first.
        fake.preferences->values.erase(kFlag);
        if (flag) fake.preferences->values.emplace(kFlag, *flag);
        // The log still holds the warnings of earlier rounds, so only the increase is checked.
        const int warnings = log.Count("says that there is no save, but there are documents");
        EXPECT_EQ(Launch("1.0.26"), "loadB createA initB initA saveB saveA ");
        EXPECT_EQ(log.Count("says that there is no save, but there are documents"), warnings + 1);
        EXPECT_EQ(Engine::Prefs::Find(kFlag), Value(std::int64_t{1}));
    }

    stored.clear();
    Quit();
    fake.preferences->values.erase(kFlag);
    EXPECT_EQ(Launch("1.0.26"), "createB createA initB initA saveB saveA ") << "a first launch";
}

}  // namespace
}  // namespace Zeltor::OtherModules::LocalSaveLoad
