/*
 * Checks the values that tweens give their target at chosen times, through loops, delays, early
 * ends, punches, shakes and turns, and the easing curves by themselves. Slide moves x evenly from
 * where it is to 100 in one second, so from 0 the position reads as a percentage of the way.
 */
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace Engine {
namespace {

using Testing::Near;

struct Tweens : Testing::EngineTest {
    RectTransform& target = SceneObject::Create("target").RectTransform();
    int completions = 0;

    Tween Slide() {
        return LocalMoveTo(target, {100, 0}, 1).Ease(Ease::Linear).OnComplete(this, [this] { ++completions; });
    }
    float X() const { return target.LocalPosition().x; }
};

TEST_F(Tweens, LoopsRepeatReturnOrAddUp) {
    struct Case {
        LoopType type;
        float midway, end;
    };
    for (auto [type, midway, end] :
         {Case{LoopType::Restart, 25, 100}, {LoopType::BackAndForth, 75, 0}, {LoopType::Incremental, 125, 200}}) {
        target.SetLocalPosition({});
        Slide().Loops(2, type);
        // The first look is a quarter into the second loop: 25 when it restarts, 100 - 25 when it
        // returns, 100 + 25 when it adds up.
        Wait(1.25);
        EXPECT_NEAR(X(), midway, 0.01);
        Wait(0.75);
        EXPECT_EQ(X(), end);
    }
    EXPECT_EQ(completions, 3);
}

TEST_F(Tweens, ADelayedTweenStartsFromWhereTheTargetIsThenAndMayRunAtASpeed) {
    // With SpeedBased the 20 is units a second. The move starts at 0.5 seconds from 60 and has run
    // for one second at the check, giving 80.
    LocalMoveTo(target, {100, 0}, 20).SpeedBased().Ease(Ease::Linear).Delay(0.5F);
    Wait(0.25);
    target.SetLocalPosition({60, 0});
    Wait(1.25);
    EXPECT_NEAR(X(), 80, 0.01);
}

TEST_F(Tweens, KillStaysPutAndCompleteJumpsToTheEndUnlessThereIsNone) {
    const Tween killed = Slide();
    Wait(0.5);
    killed.Kill();
    killed.Complete();
    Slide().Loops(Tween::kForever).Complete();
    Wait(1);
    EXPECT_NEAR(X(), 50, 0.01);
    EXPECT_EQ(completions, 0);

    Slide().Delay(5).Complete();
    EXPECT_EQ(X(), 100);
    // Longer than the delay and the slide together, so a second completion would show.
    Wait(7);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, PunchesAndShakesStayWithinTheirStrengthAndEndAtRest) {
    target.SetLocalPosition({7, 7});
    PunchScale(target, {0.5F, 0.5F}, 0.5F, {.vibrato = 1});
    ShakePosition(target, {10, 10}, 0.5F);
    float largest = 0;
    float farthest = 0;
    // 30 frames are the full half second, so both effects are over when the loop ends.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        largest = std::max(largest, target.LocalScale().x);
        farthest = std::max(farthest, glm::distance(target.LocalPosition(), {7, 7}));
    }
    EXPECT_NEAR(largest, 1.5, 0.01);
    EXPECT_NEAR(farthest, 10, 0.1);
    EXPECT_THAT(target.LocalScale(), Near(1, 1));
    EXPECT_THAT(target.LocalPosition(), Near(7, 7));
}

TEST_F(Tweens, RotationTakesTheWayItsModeAsks) {
    // From 10 to 350 the short way passes 0, the long way 180, and adding 350 is at 10 + 175 = 185
    // by half time.
    for (auto [mode, midway] :
         {std::pair{RotateMode::Fast, 0.0F}, {RotateMode::FastBeyond360, 180}, {RotateMode::LocalAxisAdd, 185}}) {
        target.SetLocalRotation(10);
        const Tween turn = LocalRotateTo(target, 350, 1, mode).Ease(Ease::Linear);
        Wait(0.5);
        turn.Kill();
        EXPECT_NEAR(target.LocalRotation(), midway, 0.01);
    }
}

TEST(Eases, NoneJumpsAndEachFamilyLeansItsOwnWay) {
    for (int i = 0; i <= static_cast<int>(Ease::Custom); ++i) {
        for (float t = 0; t < 1; t += 0.001F) {
            // Neighbouring samples may differ by 0.05 at most, so a curve that leaps between two
            // of them fails.
            ASSERT_NEAR(Evaluate(Ease{i}, t), Evaluate(Ease{i}, t + 0.001F), 0.05) << "ease " << i << " at " << t;
        }
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5F), 0.75F);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7F), 1);
    EXPECT_LT(Evaluate(Ease::InBack, 0.3F), 0);
}

}  // namespace
}  // namespace Engine
