#pragma once

#include "engine/ui/controls/toggle.h"
#include "game/shell/popups/message_popups.h"

namespace Mosaiq {

/// Explains the challenge before a free play, until the player has heard enough of it.
class DailyChallengeNoticePopup : public NoticePopup {
public:
    Engine::Ref<Engine::Toggle> tgDontShow;

protected:
    void ActiveFrame() override;
    void OnConfirmButtonClicked() override;
};

void BuildDailyChallengeNoticePopup(Engine::SceneObject& root);

}  // namespace Mosaiq
