/*
 * Edits the saves in place through `Saved`, so they must be loaded before the call.
 */
#include "drive/lessons.h"

#include "game/data/saves/daily/daily_reward_save_data.h"
#include "game/data/saves/player/ingame_save_data.h"

namespace Drive {

using namespace Mosaiq;

void SkipLessonsAndReward() {
    auto& flags = Saved<IngameSaveData>();
    flags.SetIsPlayFirstGame(true);
    flags.SetTutorialCompleted();
    flags.SetBinoCularClicked();
    flags.SetClickCompass();
    flags.SetDailyClickItemComplete();
    // Marks just the first entry; the list must not be empty.
    Saved<DailyRewardFeatureSaveData>().DailyRewardStates().front()->SetIsClaimed(true);
}

}  // namespace Drive
