/*
 * Swaps a tab between its two looks; as the code has it, `isActive` is false for the selected tab,
 * which shows goCurrent and txtOn.
 */
#include "game/home/tabs/home_tabs.h"

#include "engine/scene/scene_object.h"

namespace Mosaiq {

void HomeTabButton::SetActiveTab(bool isActive) {
    TabButton::SetActiveTab(isActive);
    goCurrent->SetActive(!isActive);
    txtOn->SetObjectActive(!isActive);
    txtOff->SetObjectActive(isActive);
}

}  // namespace Mosaiq
