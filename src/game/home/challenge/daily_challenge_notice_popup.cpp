/*
 * Sets the box from the saved choice each time the popup opens, and saves a ticked box on
 * confirming.
 */
#include "game/home/challenge/daily_challenge_notice_popup.h"

#include "game/data/saves/daily/daily_challenge_save_data.h"

namespace Mosaiq {

void DailyChallengeNoticePopup::ActiveFrame() {
    NoticePopup::ActiveFrame();
    tgDontShow->SetOn(Saved<DailyChallengeModeSaveData>().DontShowPopup());
}

void DailyChallengeNoticePopup::OnConfirmButtonClicked() {
    // An unticked box writes nothing, so confirming never clears a saved choice.
    if (tgDontShow->IsOn()) {
        auto& challenges = Saved<DailyChallengeModeSaveData>();
        challenges.SetDontShowPopup(true);
        challenges.SaveData();
    }
    NoticePopup::OnConfirmButtonClicked();
}

}  // namespace Mosaiq
