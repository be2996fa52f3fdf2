/*
 * Builds the lesson objects and wires them to the code that shows them. The hand for the drag
 * lesson is a plain image that the manager moves, while the other hands tap through looping
 * animators of their own. The glass and compass lessons each dim the screen and keep a copy of the
 * tool's button over the real one. The glass hint hangs on the real button. BuildLessons joins all
 * of these and returns the plan that drives them.
 */
#include "engine/ui/canvas_group.h"
#include "game/gameplay/gameplay_theme.h"
#include "game/gameplay/tutorials/lesson_plan.h"
#include "game/shell/theme/buttons.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/widgets.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

using Engine::SceneObject;
using Engine::Track;
using Engine::Vec2;

constexpr float kFadeSeconds = 0.3F;
constexpr Vec2 kHandSize{190, 190};
constexpr Vec2 kFingertip{0.42F, 0.94F};
constexpr float kTapRingSize = 150;
/// How far a tapping fingertip goes down and back.
constexpr float kTapDepth = 44;

/// Keeps its object over another, whatever the screen's shape.
class Follower : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> target;

protected:
    // Runs late in the frame, to pick up moves made earlier in it. The target is read without a
    // check, so it has to be set before the first late frame and outlast this object.
    void OnLateFrame() override { Transform().SetPosition(target->Position()); }
};

Engine::Image& Hand(SceneObject& parent) {
    Engine::Image& hand = Ui::Icon(parent, "hand", At::Centre(0, 0, kHandSize));
    hand.RectTransform().SetPivot(kFingertip);
    return hand;
}

/// A hand that taps at the middle of `parent` from this far away, over a spreading ring. It takes no touches.
Engine::Animator& TappingHand(SceneObject& parent, float degrees, float gap) {
    SceneObject& root = Ui::Group(parent, "TappingHand", At::Centre(0, 0));
    root.Transform().SetLocalRotation(degrees);
    Engine::Image& ring = Ui::Icon(root, "ring", At::Centre(0, 0, Vec2(kTapRingSize)), Theme::kProgress);
    Engine::Transform& hand = Hand(root).Transform();

    auto& animator = root.Add<Engine::Animator>();
    // The tap runs along the root's own y axis, so the root's rotation alone sets the side it
    // comes from. With a gap of 80 the fingertip goes from -80 to -124 and back in a second, while
    // the ring grows from 150 to 300 units and fades out.
    animator.states[TutorialChild::kPlay] = {
        .tracks = {Track::Y(hand, {{0, -gap}, {0.5F, -gap - kTapDepth}, {1, -gap}}),
                   Track::Alpha(ring, {{0, 1}, {1, 0}}), Track::Scale(ring.Transform(), {{0, 1}, {1, 2}})},
        .loop = true};
    animator.Play(TutorialChild::kPlay);
    return animator;
}

/// All that a `TappingHand` with this gap covers, in its own space. Its ring fades as it spreads past this.
const Engine::RectTransform& AddReach(SceneObject& tappingHand, float gap) {
    const Vec2 handMin = -kFingertip * kHandSize, handMax = (Vec2(1) - kFingertip) * kHandSize;
    // The lower bound takes the hand at full depth, the upper one the hand at rest, and the ring
    // at its starting size widens the box where it sticks out. For a gap of 24 the box runs from
    // (-79.8, -246.6) to (110.2, 75): 190 by 321.6 around (15.2, -85.8).
    const Vec2 min = glm::min(handMin - Vec2{0, gap + kTapDepth}, Vec2(-kTapRingSize / 2));
    const Vec2 max = glm::max(handMax - Vec2{0, gap}, Vec2(kTapRingSize / 2));
    const Vec2 centre = (min + max) / 2.0F;
    return Ui::Group(tappingHand, "Reach", At::Centre(centre.x, centre.y, max - min)).RectTransform();
}

/// The lesson starts hidden.
template <class Lesson>
Lesson& AddFadingLesson(SceneObject& root) {
    auto& lesson = root.Add<Lesson>();
    auto& group = root.Add<Engine::CanvasGroup>();
    lesson.animator = root.Add<Engine::Animator>();
    lesson.animator->states[TutorialChild::kPlay] = {.tracks = {Track::Fade(group, {{0, 0}, {kFadeSeconds, 1}})}};
    // The object goes inactive only through HideAnim at the end of this fade; without onEnd the
    // invisible lesson would stay active.
    lesson.animator->states[TutorialChild::kStop] = {.tracks = {Track::Fade(group, {{0, 1}, {kFadeSeconds, 0}})},
                                                     .onEnd = {&lesson, &FadingLesson::HideAnim}};
    root.SetActive(false);
    return lesson;
}

/// Dims the screen but for a copy of the tool's button, which is returned.
Engine::Button& BuildToolLesson(SceneObject& root, const GameplayUI::Tool& tool, const std::string& icon,
                                const std::string& title, const std::string& sentence) {
    Ui::Sheet(root, "Backdrop", At::Fill(), Theme::kBackdrop);
    SceneObject& card = Ui::Card(Ui::SafeArea(root), "Card", At::Bottom(0, 640, {900, 330}), {Theme::kPaper});
    Ui::Icon(card, icon, At::Left(140, 0, {190, 190}));
    Ui::Text(card, "Title", title, At::Top(125, -68, {590, 90}), Theme::kTitleText).alignment = Engine::Align::Left;
    Ui::Text(card, "Sentence", sentence, At::Top(125, -176, {590, 120})).alignment = Engine::Align::Left;
    Ui::Text(card, "Prompt", "Tap it below to try!", At::Top(125, -270, {590, 60}), Theme::kBodyText, Theme::kReward)
        .alignment = Engine::Align::Left;

    SceneObject& spot = Ui::Group(root, "Spot", At::Centre(0, 0, tool.button->RectTransform().Size()));
    spot.Add<Follower>().target = tool.button->Transform();
    Ui::Icon(spot, "glow", At::Fill(-110), Theme::kProgress);
    TappingHand(spot, 180, 80);
    ThemedButton& button = Ui::IconButton(spot, icon, At::Fill());
    button.Owner().SetName("Try it");
    Ui::Badge(button.Face(), "Free", "Free", At::Bottom(0, -14, {120, 56}), Theme::kReward);
    return button;
}

TutorialClickBinocular2& BuildGlassHint(SceneObject& glassButton) {
    SceneObject& root = Ui::Group(glassButton, "GlassHint", At::Fill());
    auto& hint = AddFadingLesson<TutorialClickBinocular2>(root);
    TappingHand(root, 160, 56);
    return hint;
}

TutorialDailyClickFirstItem& BuildDailyLesson(SceneObject& root) {
    auto& lesson = root.Add<TutorialDailyClickFirstItem>();
    constexpr float kGap = 24;
    SceneObject& pointer = TappingHand(root, 15, kGap).Owner();
    lesson.myPointer = pointer.Transform();
    lesson.pointerReach = AddReach(pointer, kGap);

    const At aboveTray = At::Bottom(0, Theme::kFooterHeight + Theme::kTrayRise + 84, {940, 110});
    SceneObject& card = Ui::Card(Ui::SafeArea(root), "Card", aboveTray, {Theme::kPaper});
    // Taps have to pass through the card to whatever lies beneath it, since the player is meant to
    // go on tapping the picture.
    card.Add<Engine::CanvasGroup>().blocksTouches = false;
    Ui::Text(card, "Sentence", "Find this shape in the picture and tap it.", At::Fill(16));
    lesson.sentence = card;
    // Hide switches off both the pointer and the card, so it has to come after both are set.
    lesson.Hide();
    return lesson;
}

}  // namespace

LessonPlan& BuildLessons(SceneObject& screen, const GameplayUI& ui) {
    SceneObject& root = Ui::Group(screen, "Lessons", At::Fill());
    auto& tutorial = root.Add<TutorialGameplayManager>();
    tutorial.pointerImg = Hand(root);
    tutorial.tutorialBinocular2 = BuildGlassHint(ui.find.button->Owner());
    tutorial.tutorialDailyClickFirstItem = BuildDailyLesson(Ui::Group(root, "DailyLesson", At::Fill()));

    SceneObject& glass = Ui::Group(root, "GlassLesson", At::Fill());
    tutorial.tutorialBinocular = AddFadingLesson<TutorialClickBinocular>(glass);
    // The lesson's OnStart adds its click handler to this button, so the button has to be set
    // before that runs.
    tutorial.tutorialBinocular->clickToHideBtn =
        BuildToolLesson(glass, ui.find, "glass", "The glass", "It marks the place where your sticker goes.");

    SceneObject& compass = Ui::Group(root, "CompassLesson", At::Fill());
    tutorial.tutorialUsingCompass = AddFadingLesson<TutorialUsingCompass>(compass);
    tutorial.tutorialUsingCompass->hideBtn = BuildToolLesson(compass, ui.navigator, "compass", "The compass",
                                                             "For a while, it points the way for every sticker.");

    auto& plan = root.Add<LessonPlan>();
    plan._tutorial = tutorial;
    return plan;
}

}  // namespace Mosaiq::Gameplay::Scripts
