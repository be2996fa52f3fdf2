/*
 * Hooks a shared handler to the button on the same object, if there is one; its sound and haptic
 * pop each play at most once a frame.
 */
#include "game/shell/sound/click_sound_trigger.h"

#include "engine/ui/controls/button.h"
#include "game/shell/sound/mq_sound_manager.h"
#include "game/shell/sound/mq_vibration.h"

namespace Mosaiq {

void ClickSoundTrigger::OnCreate() {
    if (auto* button = Owner().Get<Engine::Button>()) button->onClick.Add(&ClickSoundTrigger::OnClickTrigger);
}

void ClickSoundTrigger::OnClickTrigger() {
    MQSoundManager::Instance()->PlayClickAndPoint();
    MQVibration::PlayClickAndPoint();
}

}  // namespace Mosaiq
