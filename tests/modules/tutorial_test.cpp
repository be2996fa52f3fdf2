/*
 * Plays three small tutorials through the shared controller, with a save and a text box that live
 * in memory. The fixture parses the JSON, hands config, save and overlay to the controller, and
 * collects its success and failure callbacks as words in one string. The tests then tap the
 * overlay or a real button and look at what is shown, which keys were recorded and in what order
 * the outcomes came.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "modules/tutorial/tutorial_config.h"
#include "modules/tutorial/tutorial_controller.h"
#include "support/canvas_test.h"

namespace Zeltor::OtherModules::Tutorial {
namespace {

using Engine::Action;
using Engine::SceneObject;

struct Progress : ITutorialSave {
    std::set<int> done;
    bool completed = false;

    void Init(Action onCompleted) override { onCompleted(); }
    void Load(OnResult onLoaded) override { onLoaded(false); }
    void Save(const Keys& keys, OnResult) override { done.insert(keys.begin(), keys.end()); }
    void PushSave(OnResult) override {}
    bool IsTutorialCompleted() const override { return completed; }
    void SetTutorialCompleted() override { completed = true; }
    bool CheckHasKey(int key) const override { return done.contains(key); }
};

/// Its text box appears at once.
struct Overlay : ITutorialUI {
    Engine::Image background;
    std::string text;
    SceneObject* highlighted = nullptr;
    Action tap;
    bool ignoring = false, tappable = false, placedAutomatically = false;

    void Init(Action onCompleted) override { onCompleted(); }
    std::string GetTranslate(const std::string& key) const override { return key; }
    void IgnoreInput(bool ignore) override { ignoring = ignore; }
    void SetDescriptionText(const std::string& description) override { text = description; }
    void SetDescriptionCustomPosition(Engine::Vec2, Engine::Vec2, Engine::Vec2) override {
        placedAutomatically = false;
    }
    void SetDescriptionAutoPosition() override { placedAutomatically = true; }
    void ShowDescription() override {}
    void HideDescription(bool) override { text.clear(); }
    void SetShowSkipButton(bool) override {}
    void SetShowSkipAllButton(bool) override {}
    void SetShowBG(bool) override {}
    void HighlightObject(SceneObject& target) override { highlighted = &target; }
    void LowlightObject(SceneObject&) override { highlighted = nullptr; }
    Engine::Image& GetBgImage() override { return background; }
    void SetBgColor(Engine::Color color) override { background.color = color; }
    void SetOnShowTextBoxCompleted(Action onCompleted) override {
        if (onCompleted) onCompleted();
    }
    void SetShowTapScreenButton(bool show) override { tappable = show; }
    void SetOnTapScreenButton(Action onTapped) override { tap = std::move(onTapped); }
};

constexpr auto kTutorials = R"({"endTutorialKeys": [3], "tutorialDatas": [
    {"Key": 1, "SaveAtStep": 2, "steps": [
        {"type": "TapScreenStep", "DescriptionKey": "Hello", "UseCustomTextBoxPosition": true},
        {"type": "FocusButtonStep", "DescriptionKey": "Press", "DelayShow": 0},
        {"type": "FocusButtonStep", "DescriptionKey": "Again", "DelayShow": 0, "useManualEndStep": true}]},
    {"Key": 2, "NeedDoneKeys": [9, 1], "AutoNextStep": false, "steps": [
        {"type": "TapScreenStep", "DelayShow": 0}, {"type": "TapScreenStep", "DescriptionKey": "Asked", "DelayShow": 0}]},
    {"Key": 3, "NotShowWhenDoneKeys": [2], "steps": [{"type": "TapScreenStep"}]}]})";

struct Tutoring : Testing::CanvasTest {
    TutorialConfig config;
    Overlay overlay;
    std::shared_ptr<Progress> progress = std::make_shared<Progress>();
    TutorialController& controller = TutorialController::Instance();
    std::string outcomes;

    Tutoring() {
        config.Read(Engine::Json::parse(kTutorials));
        controller.Init(config, progress, overlay);
    }

    void Show(int key) {
        controller.ShowTutorial(
            key, [this] { outcomes += "done "; }, [this] { outcomes += "failed "; });
    }
    void TapAnywhere() {
        ASSERT_TRUE(overlay.tappable && !overlay.ignoring);
        // The action is copied first, since running it may put a new one into overlay.tap while
        // the old one is still being executed.
        Action(overlay.tap)();
    }
};

TEST_F(Tutoring, StepsFollowEachOtherAndTheKeyIsRecordedAtItsStep) {
    SceneObject& button = Box(canvas).Add<Engine::Button>().Owner();
    // Steps are counted from zero here, so 1 and 2 are the two FocusButtonSteps.
    for (const int step : {1, 2}) controller.AssignTarget(1, step, &button);
    Show(1);
    EXPECT_TRUE(overlay.ignoring);
    // The first step gives no DelayShow and is not up at once; until it is, input is ignored.
    Wait(0.5);
    // The step sets UseCustomTextBoxPosition but gives no position, and the box is placed
    // automatically.
    EXPECT_TRUE(overlay.placedAutomatically);
    TapAnywhere();
    EXPECT_EQ(overlay.highlighted, &button);
    EXPECT_TRUE(progress->done.empty());

    Tap(button.RectTransform());
    EXPECT_TRUE(progress->done.contains(1));
    // The key is already recorded, yet the tutorial does not count as completed before it has
    // ended.
    EXPECT_FALSE(controller.CheckTutorialCompleted({1})) << "while it runs";
    // The last step has useManualEndStep: this tap takes the highlight away but leaves the text,
    // and the step waits for EndCurrentStep.
    Tap(button.RectTransform());
    EXPECT_EQ(overlay.highlighted, nullptr);
    EXPECT_EQ(overlay.text, "Again");

    controller.EndCurrentStep(1);
    controller.EndCurrentStep(1);
    // Ending twice reports success once, and asking again for a completed tutorial runs neither
    // callback and just logs.
    Show(1);
    EXPECT_EQ(outcomes, "done ");
    EXPECT_TRUE(log.Has("[Tutorial] Is Completed: 1"));
    EXPECT_EQ(overlay.background.color, Engine::kWhite);
}

TEST_F(Tutoring, TutorialsNeedAndExcludeEachOtherAndRunOneAtATime) {
    Show(2);
    Show(77);
    // Tutorial 2 lacks its needed keys and 77 is not in the config; the two requests together
    // bring one failure callback.
    EXPECT_EQ(outcomes, "failed ");
    progress->done = {1};
    // Key 1 alone is enough, although NeedDoneKeys also lists 9.
    Show(2);
    // Refused with a failure because tutorial 2 is still running.
    Show(3);
    TapAnywhere();
    EXPECT_EQ(overlay.text, "");
    // AutoNextStep is off, so the second step stays hidden until it is asked for.
    controller.ShowCurrentStep(2);
    EXPECT_EQ(overlay.text, "Asked");
    TapAnywhere();
    // Tutorial 3 is excluded now that 2 is done; this refusal is logged but runs no callback.
    Show(3);
    EXPECT_EQ(outcomes, "failed failed done ");
    EXPECT_TRUE(log.Has("tutorial 3 can't show because NotShowWhenDoneKeys"));
}

TEST_F(Tutoring, ASkipBeforeTheStepAppearsLeavesNothingBehindAndAnEndKeyFinishesAll) {
    Show(1);
    controller.Skip();
    EXPECT_FALSE(overlay.ignoring);
    // Longer than the step needs to appear, so a delayed show that survived the skip would be
    // seen.
    Wait(1);
    EXPECT_EQ(overlay.text, "");
    EXPECT_EQ(outcomes, "done ");
    EXPECT_TRUE(progress->done.contains(1));

    // Key 3 is listed in endTutorialKeys, so saving it makes tutorial 2 count as completed without
    // having been shown; the extra check still answers false.
    controller.SaveKeys({3});
    EXPECT_TRUE(controller.CheckTutorialCompleted({2}));
    EXPECT_FALSE(controller.CheckExtraTutorialCompleted({2, 3}));
}

}  // namespace
}  // namespace Zeltor::OtherModules::Tutorial
