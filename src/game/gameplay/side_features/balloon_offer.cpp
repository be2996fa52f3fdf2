/*
 * Draws the balloon's cargo, rolls for its flights and grants what it hands over. Setup must come
 * first, since PlayBalloon reads the setting it stores. The grant arrives through the event that
 * Setup subscribes to, not by a direct call from the balloon.
 */
#include "game/gameplay/side_features/balloon_offer.h"

#include "engine/core/random.h"
#include "game/data/items/items.h"
#include "game/gameplay/gameplay_event_manager.h"
#include "game/shell/items/item_displayers.h"
#include "game/shell/sound/mq_sound_manager.h"
#include "modules/inventory/item_inventory_controller.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

constexpr int kMostFlights = 2;
constexpr int kCompassPercent = 50;

}  // namespace

void BalloonOffer::Setup(const GameplaySetting& setting) {
    _setting = setting;
    const bool compass = Engine::Random::Int(0, 100) < kCompassPercent;
    balloon->Setup(setting.balloonVelocity);
    balloon->Setup(compass ? ItemInventoryConstantID::COMPASS_ID : ItemInventoryConstantID::GLASS_ID, kAmount);
    GameplayEventManager::Get().OnClickBalloon.Add(this, &BalloonOffer::GetClickBalloon);
}

void BalloonOffer::PlayBalloon() {
    const auto count = static_cast<float>(++countStickerToSpawnBalloon);
    const Engine::Vec2 window = _setting->pieceCompletedToSpawnBalloonRange;
    // With a range of 3 to 6, pieces 1 and 2 do nothing, pieces 3 to 6 each get a roll, and piece
    // 7 clears the count without a flight. After two flights the rolls stop, though the count
    // still runs.
    if (count > window.y) {
        countStickerToSpawnBalloon = 0;
    } else if (count >= window.x && balloon->CountPlayTime() < kMostFlights &&
               Engine::Random::Float(0, 100) < _setting->spawnBalloonRate) {
        countStickerToSpawnBalloon = 0;
        balloon->Play();
    }
}

void BalloonOffer::GetClickBalloon(int itemId, int amount) {
    Inventory::ItemInventoryController::Instance().Add(itemId, amount, "balloon");
    SaveInventory();
    AnnounceInventoryChange();
    MQSoundManager::Instance()->PlayUnlock();
}

}  // namespace Mosaiq::Gameplay::Scripts
