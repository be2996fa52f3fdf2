/*
 * Lists what designer files must contain, for the code that completes and checks them. Each rule
 * names a file and a place in it, the fewest entries and the defaults, and where needed an
 * ascending field and the allowed unlock types. CompleteEntry parses the defaults as JSON, so
 * their text must be a whole object by the time the rule is returned.
 */
#include "bake/data/data_rules.h"

namespace Bake {

std::vector<ListRule> ListRules() {
    // Compared letter for letter with the UnlockType in the data, so a changed spelling here makes
    // existing entries fail.
    const std::vector<std::string> levelUnlocks{"Default", "PreCompleted", "Ads",       "Buy",
                                                "Random",  "ComingSoon",   "Invisiable"};
    // These are open fragments: map, priced and piece end in a comma, medal lacks only its closing
    // brace, and normal and rewards close the object.
    const std::string map = R"({"GameplayMap": null, )";
    const std::string priced = map + R"("UnlockPrice": {"i": 0, "a": 0}, "AdsNumber": 0, )";
    const std::string medal = priced + R"("UnlockType": "PreCompleted", "ClaimRewards": [])";
    const std::string normal = medal + R"(, "StampRewards": []})";
    const std::string rewards = R"("CompleteRewards": [], "ExtraRewards": []})";
    const std::string piece = map + R"("NeedStickers": [], )";

    // The save migrations reorder the first 18 levels; the challenge never draws one map twice running.
    return {
        {"NormalModeConfigData", "/NormalLevels", 18, normal, "", levelUnlocks},
        {"NormalModeConfigData", "/HardLevels", 18, normal, "", levelUnlocks},
        {"MedalModeConfigData", "/Levels", 1, medal + "}", "", levelUnlocks},
        {"ExclusiveModeConfigData", "/Levels", 1,
         priced + R"("UnlockType": "Random", "IsRandomChest": false, )" + rewards, "", levelUnlocks},
        {"AlbumModeConfigData",
         "/Levels",
         1,
         piece + R"("UnlockType": "ByStamp", )" + rewards,
         "",
         {"ByStamp", "ComingSoon", "Invisiable"}},
        {"PictureModeConfigData", "/Picture/Pieces", 6, piece + rewards},
        {"PictureModeConfigData", "/Picture/BigPiece", 1, piece + rewards},
        {"DailyChallengeModeConfigData", "/MapConfigs", 2, R"({"GameplayMap": null})"},
        {"DailyChallengeModeConfigData", "/DayConfigs", 31,
         R"({"DayNumber": null, "Reward": null, "ExtraRewards": []})", "DayNumber"},
        {"DailyRewardFeatureConfigData", "/DailyRewards", 7, R"({"DayNumber": null, "Reward": null})", "DayNumber"},
        {"BonusPrizeConfigData", "/MilestoneConfigs", 1, R"({"MilestoneNumber": null, "RewardItems": null})",
         "MilestoneNumber"},
        {"LocalSaveLoadConfiguration", "/localStepConfigs", 9, R"({"version": null, "action": null})", "version"},
        {"VantorPopupForceUpdateLanguage", "/localizeInfos", 1,
         R"({"Language": null, "Title": null, "Update": null, "Cancel": null})"},
    };
}

// DesignerData throws at once if one of these is absent. Other files in the folder are loaded and
// written without being listed.
std::vector<std::string> PlainFiles() {
    return {"GameplaySetting", "ItemDatabase", "ShopConfigData", "TutorialConfig"};
}

}  // namespace Bake
