// Every map of the game, from a fresh save, by touches alone.
#include <set>

#include "drive/obstacles.h"
#include "play/level_test.h"

namespace Testing {
namespace {

using namespace Mosaiq;

class WholeGame : public LevelTest {
protected:
    void SetUp() override { FirstLaunch(); }

    /// The warehouse takes the record of an ad that has no placement, but remarks on it.
    void TearDown() override {
        game.Quit();
        log.TakeErrors("adWhere");
    }

    /// Closes the ads and popups that come up, until the condition holds.
    void PressOnUntil(const std::function<bool()>& condition, std::string_view meaning) {
        const auto step = [&] {
            if (condition()) return true;
            if (const auto wayPast = Drive::WayPastObstacle()) game.Tap(*wayPast);
            return false;
        };
        WaitUntil(step, meaning);
    }

    void LeaveBy(std::string_view button, int scene) {
        Tap(button);
        PressOnUntil([] { return SceneLoader::Instance()->IsSwitching(); }, "the scene switch");
        WaitForScene(scene);
        if (scene != kHomeScene) return;
        game.Wait(1);
        PressOnUntil([] { return CanTouch(Find("Tabs/Home")); }, "the home screen");
    }

    void WinAndClaim() {
        player.Finish();
        Tap("Claim");
        Tap("Continue");
    }

    /// For a level that is about to start from the home screen.
    void WinAndComeBack() {
        AwaitLevel();
        WinAndClaim();
        LeaveBy("Buttons/home", kHomeScene);
    }

    /// The same for a challenge or a piece of the big picture, which end with another popup.
    void WinAndContinue() {
        AwaitLevel();
        player.Finish();
        LeaveBy("Continue", kHomeScene);
    }

    /// Scrolls down the list of levels as far as it takes.
    void TapCard(const std::string& name) {
        for (int pull = 0; pull < 20 && !(Sees(name) && CanTouch(Find(name))); ++pull) {
            game.Drag({270, 600}, {270, 450});
            game.Wait(1);
        }
        Tap(name);
    }

    static bool AreAllWon(const auto& levels) {
        return std::ranges::all_of(levels, [](const auto& level) { return level->IsWon(); });
    }
};

TEST_F(WholeGame, TheNormalLevelsEarnTheBigPictureAndTheMedalLevels) {
    const auto normal = Saved<NormalModeSaveData>().NormalLevels();
    for (const auto& level : normal) {
        ASSERT_EQ(GameplayInputTransporter::Current().CurNormalLevel, level);
        WinAndClaim();
        level == normal.back() ? LeaveBy("Buttons/home", kHomeScene) : LeaveBy("Next", kGameplayScene);
    }

    Tap("Tabs/Picture");
    for (std::size_t piece = 1; piece <= Saved<PictureModeSaveData>().CurPicture()->Pieces().size(); ++piece) {
        Tap("Piece" + std::to_string(piece));
        Tap("Play");
        WinAndContinue();
    }
    Tap("Play all");
    WinAndContinue();

    Tap("Tabs/Home");
    Tap("Medal");
    for (const char* ad : {"0/2", "1/2"}) {
        Tap(ad);
        WatchAd();
    }
    for (const char* price : {"50", "120", "200"}) TapCard(price);
    for (const auto& level : Saved<MedalModeSaveData>().Levels()) {
        TapCard(level->Map().MapName);
        WinAndComeBack();
    }

    RestartToHome();
    EXPECT_TRUE(AreAllWon(Saved<NormalModeSaveData>().NormalLevels()));
    EXPECT_TRUE(AreAllWon(Saved<PictureModeSaveData>().CurPicture()->Pieces()));
    EXPECT_TRUE(Saved<PictureModeSaveData>().CurPicture()->BigPiece()->IsWon());
    EXPECT_TRUE(AreAllWon(Saved<MedalModeSaveData>().Levels()));
}

TEST_F(WholeGame, EachHardLevelOpensTheNext) {
    WinAndClaim();
    LeaveBy("Buttons/home", kHomeScene);
    Tap("Hard");
    for (const auto& level : Saved<NormalModeSaveData>().HardLevels()) {
        TapCard(level->Map().MapName);
        WinAndComeBack();
    }
    RestartToHome();
    EXPECT_TRUE(AreAllWon(Saved<NormalModeSaveData>().HardLevels()));
}

TEST_F(WholeGame, TheCalendarLeadsToEveryChallengeMap) {
    WinAndClaim();
    LeaveBy("Buttons/home", kHomeScene);
    Tap("Tabs/Daily");
    std::set<int> played;
    for (int number = 1; number <= 31; ++number) {
        const auto day = Saved<DailyChallengeModeSaveData>().GetDailyChallenge(number);
        if (!played.insert(day->MapIndex()).second) continue;
        Tap(fmt::format("{:02}", number));
        Tap("Paid Play");
        WinAndContinue();
        EXPECT_TRUE(day->IsCompleted());
    }
    EXPECT_EQ(played.size(), DataConfigs::DailyChallengeModeConfigData()->MapConfigs.size());
}

}  // namespace
}  // namespace Testing
