/*
 * Plays tweens on a canvas and samples the properties they drive on the way and at the end.
 * Transitions belong to a group, which resets them, starts them together and reports once its last
 * member is done. The fixture counts those reports, so a test can tell completion from a stop. Two
 * templated helpers run one kind of transition at a time, one for moves between two values and one
 * for effects that return to where they began.
 */
#include "base/tweens/transitions.h"
#include "base/tweens/tween_animation.h"
#include "support/canvas_test.h"
#include "support/near.h"

namespace Zeltor::Base {
namespace {

using Testing::Near;

struct Transitions : Testing::CanvasTest {
    Engine::Image& image = *Box(canvas).Get<Engine::Image>();
    Engine::RectTransform& rect = image.RectTransform();
    TweenAnimation& group = canvas.AddChild("Group").Add<TweenAnimation>();
    int completions = 0;

    void Play() {
        group.Play([this] { ++completions; });
    }

    /// Plays one kind from `from` to `to`, and looks at it on the way.
    template <class Kind, class Target, class Value, class Read>
    void ExpectHalfway(Target& target, Value from, Value to, Read read, float halfway) {
        // Leaves the new transition as the sole member, so neither the timing nor the report
        // depends on the kinds played before.
        group.transitions.clear();
        auto& transition = group.Add<Kind>(target, 1);
        transition.from = from;
        transition.to = to;
        Play();
        Wait(0.5);
        // Half of the one second has passed, so with even progress the value is midway: 0.3
        // between 0.2 and 0.4.
        EXPECT_NEAR(read(), halfway, 0.01) << typeid(Kind).name();
        Wait(0.5);
    }

    /// Plays one effect, which has to leave its rest value and come back.
    template <class Kind, class Value, class Read>
    void ExpectWobble(Value Kind::*size, Value rest, Read read) {
        group.transitions.clear();
        auto& transition = group.Add<Kind>(rect, 1);
        // The rest value doubles as the size of the effect. The member pointer selects the field
        // for it, since punches and shakes name theirs differently.
        transition.from = transition.*size = rest;
        Play();
        Wait(0.1);
        EXPECT_NE(read(), rest) << typeid(Kind).name();
        // Runs past the full second, after which the value has to be back exactly and not just
        // nearly.
        Wait(1);
        EXPECT_EQ(read(), rest) << typeid(Kind).name();
    }
};

TEST_F(Transitions, EachKindMovesItsOwnProperty) {
    using Engine::Vec2;
    auto& fade = image.Owner().Add<Engine::CanvasGroup>();
    auto& sprite = canvas.AddChild("Sprite").Add<Engine::SpriteRenderer>();
    auto& label = canvas.AddChild("Label").Add<Engine::Label>();
    ExpectHalfway<TweenAlpha>(
        image, 0.2F, 0.4F, [&] { return image.color.a; }, 0.3F);
    ExpectHalfway<TweenSpriteAlpha>(
        sprite, 0.2F, 0.4F, [&] { return sprite.color.a; }, 0.3F);
    ExpectHalfway<TweenFade>(
        fade, 0.2F, 0.4F, [&] { return fade.alpha; }, 0.3F);
    ExpectHalfway<TweenFillAmount>(
        image, 0.2F, 0.4F, [&] { return image.fillAmount; }, 0.3F);
    ExpectHalfway<TweenColor>(
        image, Engine::kBlack, Engine::kWhite, [&] { return image.color.g; }, 0.5F);
    ExpectHalfway<TweenAnchorPosition>(
        rect, Vec2(2), Vec2(4), [&] { return rect.AnchoredPosition().x; }, 3);
    ExpectHalfway<TweenLocalPosition>(
        rect, Vec2(6), Vec2(8), [&] { return rect.LocalPosition().x; }, 7);
    ExpectHalfway<TweenScale>(
        rect, Vec2(2), Vec2(4), [&] { return rect.LocalScale().x; }, 3);
    ExpectHalfway<TweenSizeDelta>(
        rect, Vec2(2), Vec2(4), [&] { return rect.SizeDelta().x; }, 3);
    ExpectHalfway<TweenLocalRotate>(
        rect, 20.0F, 40.0F, [&] { return rect.LocalRotation(); }, 30);
    ExpectHalfway<TweenText>(
        label, "", "abcd", [&] { return label.text.size(); }, 2);

    ExpectWobble<TweenPunchAnchorPosition, Vec2>(&TweenPunchAnchorPosition::punch, Vec2(8),
                                                 [&] { return rect.AnchoredPosition(); });
    ExpectWobble<TweenPunchRotation, float>(&TweenPunchRotation::punch, 8, [&] { return rect.LocalRotation(); });
    ExpectWobble<TweenPunchScale, Vec2>(&TweenPunchScale::punch, Vec2(8), [&] { return rect.LocalScale(); });
    ExpectWobble<TweenShakePosition, Vec2>(&TweenShakePosition::strength, Vec2(16),
                                           [&] { return rect.LocalPosition(); });
    ExpectWobble<TweenShakeRotation, float>(&TweenShakeRotation::strength, 16, [&] { return rect.LocalRotation(); });
    ExpectWobble<TweenShakeScale, Vec2>(&TweenShakeScale::strength, Vec2(16), [&] { return rect.LocalScale(); });
    // Eleven moves and six effects, each reported once.
    EXPECT_EQ(completions, 17);
}

TEST_F(Transitions, AGroupResetsAtOnceWaitsAndReportsAfterItsLastMember) {
    group.delay = 0.5F;
    group.Add<TweenAlpha>(image, 0.1F).to = 1;
    auto& show = group.Add<TweenActive>(rect, 0);
    show.active = true;
    show.delay = 0.2F;

    // Resets the members before the delay has passed, so the object is hidden immediately.
    Play();
    EXPECT_FALSE(image.IsActiveAndEnabled());
    // Stops without completion: nothing is reported, and the members stay as the reset left them.
    group.Stop(false);
    Wait(1);
    EXPECT_EQ(image.color.a, 0);

    Play();
    // The alpha is done at 0.5 + 0.1 = 0.6, but the last member is due at 0.5 + 0.2 = 0.7, so the
    // group is still waiting here and reports just after.
    Wait(0.7);
    EXPECT_EQ(completions, 0);
    Wait(0.05);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(image.IsActiveAndEnabled());
}

TEST_F(Transitions, StoppingWithCompletionJumpsToTheEndButAnEndlessLoopNeverReports) {
    Play();
    EXPECT_EQ(completions, 1) << "an empty group completes at once";

    auto& scale = group.Add<TweenScale>(rect, 5);
    scale.to = {3, 3};
    Play();
    group.Stop(true);
    EXPECT_EQ(completions, 2);

    scale.loopNumber = -1;
    // The wait that follows is longer than one pass of five seconds, so the loop has started over
    // by the time it is stopped.
    Play();
    Wait(6);
    group.Stop(true);
    EXPECT_THAT(rect.LocalScale(), Near(3, 3));
    EXPECT_EQ(completions, 2);

    // The start is now taken from the current scale, so a reset has nothing to go back to and
    // leaves it alone.
    scale.fromCurrent = true;
    group.ResetState();
    EXPECT_THAT(rect.LocalScale(), Near(3, 3));
}

TEST_F(Transitions, AGroupTakesADestroyedMemberForCompleted) {
    auto& fade = group.Add<TweenAlpha>(image, 0.2F);
    fade.from = 0;
    fade.to = 1;
    auto& grow = group.Add<TweenScale>(rect, 1);
    grow.to = {3, 3};

    Play();
    // The fade of 0.2 seconds is over while the scale still has 0.7 to go, so the report depends
    // on the scale alone.
    Wait(0.3);
    EXPECT_EQ(completions, 0);
    grow.DestroyComponent();
    EXPECT_EQ(completions, 1) << "when the last member still running goes";

    // Has to cope with the destroyed member and still reset the one that is left.
    group.ResetState();
    EXPECT_EQ(image.color.a, 0);
    Play();
    Wait(0.3);
    EXPECT_EQ(completions, 2) << "when the last member that is left completes";

    fade.DestroyComponent();
    Play();
    EXPECT_EQ(completions, 3) << "at once, with no member left";

    auto& doomed = canvas.AddChild("Doomed").Add<TweenAnimation>();
    doomed.Add<TweenAlpha>(image, 0.2F).to = 1;
    doomed.Add<TweenScale>(rect, 1).to = {3, 3};
    doomed.Play([this] { ++completions; });
    // Again one member is done and one is running, but this time the group is destroyed together
    // with both.
    Wait(0.3);
    doomed.Owner().Destroy();
    Wait(1);
    EXPECT_EQ(completions, 3) << "but not when the group goes with them";
}

}  // namespace
}  // namespace Zeltor::Base
