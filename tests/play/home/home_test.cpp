/*
 * Carries out the steps that the home tests share: moving between scenes, reading texts off the
 * screen and setting up the account. GoHome ends in ArriveHome, so either one returns with the
 * daily reward closed.
 */
#include "play/home/home_test.h"

#include <nlohmann/json.hpp>

#include "engine/ui/label.h"
#include "support/analytics_file.h"

namespace Testing {

using namespace Mosaiq;

void HomeTest::ArriveHome() {
    WaitForScene(kHomeScene);
    game.Wait(1);
    if (Sees("Daily Reward")) game.Press(Engine::Key::Back);
    WaitUntilGone("Daily Reward");
}

void HomeTest::GoHome() {
    SceneLoader::Instance()->LoadHomeScene();
    ArriveHome();
}

const GameplayInputTransporter& HomeTest::ArriveInLevel() {
    WaitForScene(kGameplayScene);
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
    // Climbs from the object with that name to the button around it, so that a tap or TextsOn
    // covers the whole cell.
    return Engine::Ref(Find(name).GetInParents<Engine::Button>())->Owner();
}

void HomeTest::DoubleTap(const Engine::SceneObject& object) {
    // Read before the first tap, which may move or remove the object; the second tap goes to the
    // same point.
    const Engine::Vec2 at = CentreOf(object);
    Tap(object);
    game.Tap(at);
}

void HomeTest::SetMedals(std::int64_t amount) {
    Inventory::ItemData(ItemInventoryConstantID::MEDAL_ID, Medals()).Remove();
    Give(ItemInventoryConstantID::MEDAL_ID, amount);
}

HomeTest::Texts HomeTest::Events(std::string_view name) {
    Texts found;
    for (const Engine::Json& event : AnalyticsLines("product")) {
        if (event.at("event") == name) found.push_back(event.at("parameters").dump());
    }
    return found;
}

}  // namespace Testing
