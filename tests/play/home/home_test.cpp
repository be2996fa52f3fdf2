#include "play/home/home_test.h"

#include <nlohmann/json.hpp>

#include "engine/ui/label.h"
#include "game/shell/items/item_displayers.h"
#include "game/shell/scenes/scene_loader.h"
#include "modules/inventory/item_inventory_controller.h"
#include "support/analytics_file.h"
#include "support/stand_in.h"

namespace Testing {

using namespace Mosaiq;

namespace {

bool IsIn(SceneIndex scene) {
    return SceneLoader::Initialized() && !SceneLoader::Instance()->IsSwitching() &&
           SceneLoader::Instance()->CurrentScene() == scene;
}

}  // namespace

void HomeTest::SetUp() {
    game.Start();
    Tap("Accept");
    ArriveInLevel();
    SceneLoader::Instance()->LoadHomeScene();
    ArriveHome();
}

void HomeTest::ArriveHome() {
    WaitUntil([] { return IsIn(kHomeScene); }, "the home scene");
    game.Wait(1);
    if (Sees("Daily Reward")) game.Press(Engine::Key::Back);
    WaitUntilGone("Daily Reward");
}

void HomeTest::GoHome() {
    SceneLoader::Instance()->LoadHomeScene();
    ArriveHome();
}

const GameplayInputTransporter& HomeTest::ArriveInLevel() {
    WaitUntil([] { return IsIn(kGameplayScene); }, "the gameplay scene");
    return GameplayInputTransporter::Current();
}

HomeTest::Texts HomeTest::TextsOn(const Engine::SceneObject& object) {
    Texts texts;
    for (const auto* label : object.GetAllInChildren<Engine::Label>(Engine::Search::ActiveOnly)) {
        if (!label->text.empty()) texts.push_back(label->text);
    }
    return texts;
}

Engine::SceneObject& HomeTest::CardOf(std::string_view name) {
    return Engine::Ref(Find(name).GetInParents<Engine::Button>())->Owner();
}

void HomeTest::DoubleTap(const Engine::SceneObject& object) {
    const Engine::Vec2 at = CentreOf(object);
    Tap(object);
    game.Tap(at);
}

void HomeTest::SetMedals(std::int64_t amount) {
    auto& inventory = Inventory::ItemInventoryController::Instance();
    inventory.Remove(ItemInventoryConstantID::MEDAL_ID, Medals());
    inventory.Add(ItemInventoryConstantID::MEDAL_ID, amount, "test");
    inventory.Save();
    AnnounceInventoryChange();
}

void HomeTest::Grant(int itemId) {
    Inventory::MakeItem(itemId, 1)->Claim("test");
}

StandIns::LocalMediation& HomeTest::Ads() {
    return StandIn<Services::MediationSdk, StandIns::LocalMediation>();
}

HomeTest::Texts HomeTest::Events(std::string_view name) {
    Texts found;
    for (const Engine::Json& event : AnalyticsLines("product")) {
        if (event.at("event") == name) found.push_back(event.at("parameters").dump());
    }
    return found;
}

}  // namespace Testing
