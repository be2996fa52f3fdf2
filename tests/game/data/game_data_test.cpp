/*
 * Restarts the game's data layer for a test and turns what it sends into one ordered list of text
 * lines. Launch installs two recording trackers, loads the designer data, lets the test alter it
 * and then installs the saves, in that order. Both trackers write to the same list, and warehouse
 * records, which are seen as log lines, are merged in by counting them. The storage helpers read
 * the preferences directly, so a test sees what was written and not what a save object holds in
 * memory.
 */
#include "game_data_test.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/prefs.h"
#include "game/data/analytics/mq_tracking.h"
#include "game/data/saves/setup_save_load.h"
#include "services/services.h"

namespace Testing {

class GameDataTest::Product : public Services::ProductAnalytics {
public:
    explicit Product(GameDataTest& test) : test(test) {}

    void CheckAndFixDependencies(std::function<void(Services::DependencyStatus)> done) override {
        done(Services::DependencyStatus::Available);
    }
    void SetCollectionEnabled(bool) override {}
    void LogEvent(const std::string& name, const Services::AnalyticsParameters& parameters) override {
        std::string line = "product: " + name;
        // std::get throws for a parameter that does not hold text, so a test cannot pass over one
        // unnoticed.
        for (const auto& [key, value] : parameters) line += ' ' + key + '=' + std::get<std::string>(value);
        // Records logged before this event must enter the list first, or they would appear to have
        // come after it.
        test.NoteWarehouseRecords();
        test.events.push_back(line);
    }

private:
    GameDataTest& test;
};

class GameDataTest::Attribution : public Services::Attribution {
public:
    explicit Attribution(Lines& events) : events(events) {}

    void SendEvent(const std::string& name, const Services::TextPairs& parameters) override {
        std::string line = name;
        for (const auto& [key, value] : parameters) line += ' ' + key + '=' + value;
        // Folds an event sent to both trackers into one line: "product: a x=1" followed by "a x=1"
        // becomes "a x=1". Only the last entry is compared, so another event in between keeps the
        // two apart. Warehouse records are not counted here, because one logged between the two
        // sends would break the pair.
        if (!events.empty() && events.back() == "product: " + line) {
            events.back() = line;
        } else {
            events.push_back("attribution: " + line);
        }
    }

    void SetDebug(bool) override {}
    void Init(const std::string&, const std::string&, Services::ConversionListener*) override {}
    void Start() override {}
    std::string Version() const override { return {}; }
    void SetCustomerUserId(const std::string&) override {}
    void Log(const std::string&, const std::string&) override {}
    void StartAdRevenue() override {}
    void SetAdRevenueDebug(bool) override {}
    std::string AdRevenueVersion() const override { return {}; }
    void LogAdRevenue(const Services::AdRevenue&) override {}

private:
    Lines& events;
};

void GameDataTest::Launch() {
    Restart();
    // Drops what the previous run sent, including during the restart, so the list starts with this
    // launch.
    TakeEvents();
    Services::Provide<Services::ProductAnalytics>(std::make_shared<Product>(*this));
    Services::Provide<Services::Attribution>(std::make_shared<Attribution>(events));
    Mosaiq::MQTracking::PreLoad();
    Mosaiq::DataConfigs::LoadConfigsNow();
    // Has to run after the load, which fills the data it changes, and before the saves are set up
    // against that data.
    if (design) design();
    Mosaiq::SetupSaveLoad(nullptr);
}

void GameDataTest::LaunchAt(const std::string& localTime) {
    SetClock(localTime);
    Launch();
}

void GameDataTest::SetClock(const std::string& localTime) {
    fake.device->SetNow(Engine::DateTime::Parse(localTime).value());
}

std::string GameDataTest::Stored(const std::string& key) {
    return Engine::Prefs::GetString(key);
}

Engine::Json GameDataTest::Document(const std::string& key) {
    return Engine::Json::parse(Stored(key));
}

void GameDataTest::Store(const std::string& key, const std::string& text) {
    Engine::Prefs::SetString(key, text);
}

std::int64_t GameDataTest::StoredAmount(int id) {
    const Engine::Json inventory = Document("ItemInventorySaveData");
    // The two arrays run in parallel: with ids [1,105] and ams [40,2], item 105 has 2. An item
    // that is not listed counts as 0.
    for (std::size_t i = 0; i < inventory["ids"].size(); ++i) {
        if (inventory["ids"][i] == id) return inventory["ams"][i];
    }
    return 0;
}

void GameDataTest::Give(int id, int amount) {
    Mosaiq::Inventory::ItemData(id, amount).Claim("test");
    // Claiming changes the inventory, and saving at once lets StoredAmount see the change.
    Mosaiq::SaveInventory();
}

GameDataTest::Lines GameDataTest::TakeEvents() {
    NoteWarehouseRecords();
    return std::exchange(events, {});
}

void GameDataTest::NoteWarehouseRecords() {
    // The counter holds how many records are already in the list: at 3, with 5 in the log, two
    // lines are added.
    for (; warehouseRecords < log.Count("DwhLog => "); ++warehouseRecords) events.emplace_back("warehouse");
}

}  // namespace Testing
