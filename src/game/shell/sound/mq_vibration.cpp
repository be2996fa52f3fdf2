/*
 * Plays the haptic patterns, each going through IsOn first, so nothing is felt while the setting
 * is off or not yet loaded; Init alone skips that check.
 */
#include "game/shell/sound/mq_vibration.h"

#include "game/data/saves/player/game_setting_save_data.h"
#include "game/shell/sound/once_per_frame.h"
#include "services/haptics.h"
#include "services/services.h"

namespace Mosaiq::MQVibration {
namespace {

using Services::Haptics;

constexpr int kCoffeeTimeMilliseconds = 2000;

// A type of its own gives haptics a separate gate from the click sound's. With one shared gate,
// the sound would take the frame and the pop would be lost.
struct Click : OncePerFrame {};

bool IsOn() {
    // A dialog can be answered before the settings have loaded.
    const auto settings = LocalSaveLoadManager::Get<GameSettingSaveData>();
    return settings && settings->UseHaptic();
}

void Pop() {
    if (IsOn()) Services::Get<Haptics>().Pop();
}

void Peek() {
    if (IsOn()) Services::Get<Haptics>().Peek();
}

}  // namespace

void Init() {
    Services::Get<Haptics>().Init();
}

void PlayClickAndPoint() {
    if (Engine::Global<Click>().Take()) Pop();
}

void PlayUnlock() {
    Pop();
}

void PlayCorrectSticker() {
    Peek();
}

void PlayWrongSticker() {
    Peek();
}

void PlayCongratulations() {
    Peek();
}

void PlayCoffeeTime() {
    if (IsOn()) Services::Get<Haptics>().Buzz(kCoffeeTimeMilliseconds);
}

}  // namespace Mosaiq::MQVibration
