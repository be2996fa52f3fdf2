#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/data/configs/data_configs.h"
#include "game/data/saves/save_module.h"
#include "support/engine_test.h"
#include "support/time_zone.h"

namespace Testing {

/// The game's data without a scene: the real designer data, every save module, and trackers that remember.
/// The day is 2026-03-05, in UTC.
class GameDataTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    ~GameDataTest() override { Quit(); }

    /// Quits, and starts again as far as the installed saves.
    void Launch();
    /// The same, at this local time: "2026-03-05T07:00:00".
    void LaunchAt(const std::string& localTime);
    void SetClock(const std::string& localTime);

    static std::string Stored(const std::string& key);
    static Engine::Json Document(const std::string& key);
    static void Store(const std::string& key, const std::string& text);
    /// The amount of an item in the stored inventory.
    static std::int64_t StoredAmount(int id);
    static void Give(int id, int amount);

    /// What has been sent since the last call, in order: "name a=1 b=2" for an event that reached both trackers alike,
    /// led by "product: " or "attribution: " if it reached only one, and "warehouse" for a record.
    Lines TakeEvents();

    /// Changes the designer data at each launch, before the saves are installed.
    Engine::Action design;
    TimeZone zone{"UTC"};

private:
    class Product;
    class Attribution;

    void NoteWarehouseRecords();

    Lines events;
    int warehouseRecords = 0;
};

}  // namespace Testing
