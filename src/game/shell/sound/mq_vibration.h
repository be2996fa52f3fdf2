#pragma once

/// The game's haptic patterns. All are still while the player has haptics switched off.
namespace Mosaiq::MQVibration {

void Init();
/// At most once in a frame.
void PlayClickAndPoint();
void PlayUnlock();
void PlayCorrectSticker();
void PlayWrongSticker();
void PlayCongratulations();
void PlayCoffeeTime();
/// The music has no pattern.
inline void PlayBackGround() {}

}  // namespace Mosaiq::MQVibration
