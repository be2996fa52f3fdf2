/*
 * Keeps the keys of finished tutorials and a flag for the whole, and saves both for the tutorial
 * controller.
 */
#include "game/data/saves/player/tutorial_save_data.h"

#include <algorithm>

namespace Mosaiq {

void TutorialSaveData::Load(OnResult onLoaded) {
    if (onLoaded) onLoaded(true);
}

void TutorialSaveData::Save(const std::vector<int>& keys, OnResult onResult) {
    // Keys are added to those already there, so callers pass only the new ones. Duplicates stay,
    // which `CheckHasKey` tolerates by testing for a count above zero.
    lsTutorialKey.insert(lsTutorialKey.end(), keys.begin(), keys.end());
    PushSave(std::move(onResult));
}

void TutorialSaveData::PushSave(OnResult onResult) {
    SaveData();
    if (onResult) onResult(true);
}

void TutorialSaveData::SetTutorialCompleted() {
    isCompleteTutorial = true;
    SaveData();
}

bool TutorialSaveData::CheckHasKey(int key) const {
    return std::ranges::count(lsTutorialKey, key) > 0;
}

void TutorialSaveData::Read(const JsonReader& in) {
    // A null list is skipped, which leaves the keys as they were.
    if (!in.IsNull("ltk")) in.Read("ltk", lsTutorialKey);
    in.ReadIfPresent("ict", isCompleteTutorial);
}

void TutorialSaveData::Write(const JsonWriter& out) const {
    out.Write("ltk", lsTutorialKey);
    out.Write("ict", isCompleteTutorial);
}

}  // namespace Mosaiq
