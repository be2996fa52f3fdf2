/*
 * Checks buttons, toggles, sliders, dropdowns and input fields by tapping, dragging and typing on
 * a test screen. Each test adds its control to the shared box, collects what the control's signals
 * or hooks report, and compares this with what is expected. The last test sets the keys of a
 * focused field against covers that capture the back key.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Controls : public Testing::UiTest {
protected:
    template <class T, class... Args>
    void Record(Signal<Args...>& signal, std::vector<T>& values) {
        // The listener keeps a reference to the vector, which must outlive the last value the
        // signal sends.
        signal.Add(&screen, [&values](T value) { values.push_back(value); });
    }

    SceneObject& box = Panel(screen, {{100, 500}, {200, 50}});
};

TEST_F(Controls, AButtonReportsItsStatesAndIsLockedByAGroup) {
    struct Watched : Button {
        std::vector<ControlState> states;
        void OnStateChanged(ControlState state) override { states.push_back(state); }
    };
    auto& button = box.Add<Watched>();
    int clicks = 0;
    button.onClick.Add(&screen, [&] { ++clicks; });
    Tap(box.RectTransform());
    using enum ControlState;
    // Emptied here so that the later check sees only what the group and the locking cause.
    EXPECT_THAT(std::exchange(button.states, {}), ElementsAre(Normal, Pressed, Normal));

    auto& group = screen.Add<CanvasGroup>();
    group.SetInteractable(false);
    Tap(box.RectTransform());
    group.SetInteractable(true);
    Down(CentreOf(box.RectTransform()));
    // Locked while the finger is down: the release then neither clicks nor changes the state
    // again.
    button.SetInteractable(false);
    Up();
    EXPECT_THAT(button.states, ElementsAre(Disabled, Normal, Pressed, Disabled));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AToggleFlipsItsCheckmark) {
    auto& toggle = box.Add<Toggle>();
    toggle.checkmark = box.AddChild("Check");
    std::vector<bool> values;
    Record(toggle.onValueChanged, values);
    // Hides the checkmark without being reported: the recorded values come from the two taps
    // alone.
    toggle.SetOn(false);
    EXPECT_FALSE(toggle.checkmark->IsActiveSelf());
    Tap(box.RectTransform());
    EXPECT_TRUE(toggle.checkmark->IsActiveSelf());
    Tap(box.RectTransform());
    EXPECT_THAT(values, ElementsAre(true, false));
}

TEST_F(Controls, ASliderFollowsTheFingerToItsEnds) {
    auto& slider = box.Add<Slider>();
    slider.fill = box.AddChild("Fill").RectTransform();
    slider.fill->Stretch();
    slider.handle = box.AddChild("Handle").RectTransform();
    slider.minValue = 10;
    slider.maxValue = 110;
    std::vector<float> values;
    Record(slider.onValueChanged, values);
    slider.SetValueSilently(60);
    EXPECT_THAT(OnScreen(slider.fill->Owner()), IsRect(100, 500, 100, 50));

    // A quarter of the way along the box, which runs from 100 to 300, so the value is 10 + 25 =
    // 35.
    Down({150, 520});
    EXPECT_THAT(CentreOf(*slider.handle), Testing::Near(150, 525));
    // The drag goes on outside the box. At 400 the value is already 110, so 500 reports nothing
    // new.
    for (const float x : {152.0F, 400.0F, 500.0F, 0.0F}) Move({x, 100});
    Up();
    EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(0.01F), {35.0F, 36.0F, 110.0F, 10.0F}));
}

TEST_F(Controls, ADropdownOpensAboveEverythingAndClosesOnAnyTap) {
    // The mask would cut a list drawn inside the box, and the panel added later would cover it;
    // the list must escape both.
    box.Add<Mask>();
    auto& dropdown = box.Add<Dropdown>();
    dropdown.options = {"Top", "Left", "Right"};
    dropdown.caption = box.AddChild("Caption").Add<Label>();
    Panel(screen, {{0, 0}, {540, 490}});
    std::vector<int> values;
    Record(dropdown.onValueChanged, values);

    Tap(box.RectTransform());
    Tap({200, 425});
    EXPECT_EQ(dropdown.caption->text, "Left");
    Tap(box.RectTransform());
    EXPECT_TRUE(dropdown.IsOpen());
    Tap({500, 100});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_THAT(values, ElementsAre(1));
}

TEST_F(Controls, AnInputFieldTakesKeysOnlyWhileFocused) {
    auto& field = box.Add<InputField>();
    field.label = Box(box, {{0, 0}, {55, 50}}).Add<Label>("", 20, kBlack);
    field.placeholder = box.AddChild("Placeholder");
    std::vector<std::string> submitted;
    // Clears the field before the recorder hears the signal, so the signal has to carry the text
    // as it was at Enter.
    field.onSubmit.Add(&screen, [&] { field.SetText(""); });
    Record(field.onSubmit, submitted);
    const auto type = [&](std::string text) {
        app->SendText(std::move(text));
        Step();
    };

    type("unheard");
    Tap(box.RectTransform());
    type("my caféé");
    // Takes away one whole letter, though é is two bytes in UTF-8.
    Press(Key::Backspace);
    EXPECT_EQ(field.label->text, " café") << "the end of a long text shows";
    EXPECT_FALSE(field.placeholder->IsActiveSelf());
    Press(Key::Enter);
    EXPECT_THAT(submitted, ElementsAre("my café"));
    EXPECT_TRUE(field.placeholder->IsActiveSelf());

    field.Focus();
    type("a");
    Tap({10, 10});
    type("b");
    EXPECT_EQ(field.Text(), "a");
}

TEST_F(Controls, ACoverTakesTheBackKeyAndLeavesTheFieldItsKeys) {
    auto& field = box.Add<InputField>();
    field.Focus();
    std::vector<std::string> submitted;
    Record(field.onSubmit, submitted);
    std::vector<std::string> backs;
    SceneObject& console = screen.AddChild("Console");
    SceneObject& ad = screen.AddChild("Ad");
    Input::Capture({&console, [&] { backs.emplace_back("console"); }});
    Input::Capture({&ad, [&] { backs.emplace_back("ad"); }});

    app->SendText("ab");
    Step();
    Press(Key::Backspace);
    Press(Key::Enter);
    EXPECT_THAT(submitted, ElementsAre("a"));
    Press(Key::Back);
    // Destroying the owner of a capture ends it without Release, and the next back key goes to the
    // console.
    ad.Destroy();
    Press(Key::Back);
    Input::Release(console);
    Press(Key::Back);
    EXPECT_THAT(backs, ElementsAre("ad", "console"));
}

}  // namespace
}  // namespace Engine
