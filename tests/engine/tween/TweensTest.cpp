/*
 * Exercises the tween factories and their options from creation to the end of a tween's life:
 * easing, delay, loops, clocks, kills by target, rotation modes, replacement and reuse. Tests
 * create tweens on fixture objects, advance the world by whole frames and read the result back
 * from the targets. Most tweens are never stored, since the system runs them without a handle.
 * Linear easing is set wherever a midpoint is checked, because the default curve would move it.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using TweensTest = testing::TweenFixture;

TEST_F(TweensTest, MovesOverItsDurationEasedAndCompletesOnce) {
    int completions = 0;
    TweenHandle linear = Tweens::MoveX(T(), 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    GameObject* other = GameObject::Create("other");
    Tweens::MoveX(other->GetTransform(), 10.0f, 1.0f);  // default ease: out-quad

    Play(0.5f);
    EXPECT_NEAR(T().Position().x, 5.0f, 1e-4f);
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, hence 7.5 of 10.
    EXPECT_NEAR(other->GetTransform().Position().x, 7.5f, 1e-4f);
    EXPECT_TRUE(linear.IsPlaying());

    Play(0.5f);
    EXPECT_FLOAT_EQ(T().Position().x, 10.0f);
    EXPECT_FLOAT_EQ(other->GetTransform().Position().x, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(linear.IsActive());  // auto-killed

    // Extra frames after the end would expose a second completion.
    Play(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, DelayedTweenReadsItsStartWhenItStarts) {
    Tweens::LocalMoveY(T(), 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Play(0.3f);
    // Moves the target during the delay. The tween must start from this 4 rather than from the 0
    // it saw when it was created.
    T().SetLocalPosition({0.0f, 4.0f, 0.0f});
    Play(0.2f);
    // The delay has just run out, so the tween stands on its start value.
    EXPECT_FLOAT_EQ(T().LocalPosition().y, 4.0f);
    Play(0.5f);
    EXPECT_NEAR(T().LocalPosition().y, 7.0f, 1e-4f);  // halfway from 4 to 10
}

TEST_F(TweensTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        float atOneAndHalf;
        float atEnd;
    };
    // At 1.5 s the second loop is halfway. Restart is again at 5, Yoyo is at 5 on its way back,
    // and Incremental adds the first loop's 10 to reach 15. After both loops they stand at 10, 0
    // and 20.
    for (Case c : {Case{LoopType::Restart, 5.0f, 10.0f}, Case{LoopType::Yoyo, 5.0f, 0.0f},
                   Case{LoopType::Incremental, 15.0f, 20.0f}}) {
        // The cases end in different places and a tween reads its start from the target, so the
        // position is reset each time.
        T().SetPosition(Vector3::Zero());
        int steps = 0;
        Tweens::MoveX(T(), 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        Play(1.5f);
        EXPECT_NEAR(T().Position().x, c.atOneAndHalf, 1e-4f) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 1);
        Play(0.5f);
        EXPECT_NEAR(T().Position().x, c.atEnd, 1e-4f) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(TweensTest, UpdateTypesFollowTheirOwnClocks) {
    GameObject* real = GameObject::Create("real");
    GameObject* physics = GameObject::Create("physics");
    Tweens::MoveX(T(), 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::MoveX(real->GetTransform(), 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateType::RealTime);
    Tweens::MoveX(physics->GetTransform(), 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateType::PhysicsStep);

    // A time scale of zero halts both the default clock and the physics steps; only the real-time
    // tween moves.
    world.Time().TimeScale = 0.0f;
    Play(0.5f);
    EXPECT_FLOAT_EQ(T().Position().x, 0.0f);
    EXPECT_NEAR(real->GetTransform().Position().x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(physics->GetTransform().Position().x, 0.0f);

    world.Time().TimeScale = 1.0f;
    // At a fixed step of 0.01 s, a frame of 0.025 s holds two whole steps, so the physics tween
    // advances by 0.02 while the default one advances by the full 0.025.
    world.RunFrame(0.025f);  // two physics steps
    EXPECT_NEAR(physics->GetTransform().Position().x, 0.02f, 1e-4f);
    EXPECT_NEAR(T().Position().x, 0.025f, 1e-4f);
}

TEST_F(TweensTest, TweenOfADestroyedTargetStopsSilently) {
    bool called = false;
    // Both callbacks set the same flag, because the loss of the target must trigger neither
    // completion nor kill.
    Tweens::Scale(T(), 2.0f, 1.0f).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    Play(0.3f);
    Destroy(object);
    Play(1.0f);
    EXPECT_FALSE(called);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, KillAndCompleteByTarget) {
    GameObject* other = GameObject::Create("other");
    int completed = 0;
    Tweens::MoveX(T(), 10.0f, 1.0f).OnComplete([&] { ++completed; });
    Tweens::Scale(T(), 3.0f, 1.0f).OnComplete([&] { ++completed; });
    Tweens::MoveX(other->GetTransform(), 10.0f, 1.0f);
    Play(0.2f);

    EXPECT_TRUE(Tweens::IsTweening(&T()));
    // Counts both tweens on T() and leaves the one on the other transform running.
    EXPECT_EQ(Tweens::Complete(&T()), 2);
    EXPECT_FLOAT_EQ(T().Position().x, 10.0f);
    EXPECT_FLOAT_EQ(T().LocalScale().y, 3.0f);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(Tweens::IsTweening(&T()));

    const float x = other->GetTransform().Position().x;
    // A plain kill leaves the target where it was, so the position read just before has to hold.
    // The second kill finds nothing and returns 0.
    EXPECT_EQ(Tweens::Kill(&other->GetTransform()), 1);
    Play(0.5f);
    EXPECT_FLOAT_EQ(other->GetTransform().Position().x, x);
    EXPECT_EQ(Tweens::Kill(&other->GetTransform()), 0);
}

TEST_F(TweensTest, RotationTakesTheShortWayOrTheGivenAngles) {
    struct Case {
        RotateMode mode;
        float end;
        float halfway;  // the z angle as the transform reports it, in [0, 360)
    };
    // Fast goes from 0 to 350 through -10, so halfway is -5, reported as 355. FastBeyond360 takes
    // the angles as given: 175, or 360 for the double turn, reported as 0. Relative adds to the
    // start: 10 + 90 / 2 = 55.
    for (Case c : {Case{RotateMode::Fast, 350.0f, 355.0f}, Case{RotateMode::FastBeyond360, 350.0f, 175.0f},
                   Case{RotateMode::FastBeyond360, 720.0f, 0.0f}, Case{RotateMode::Relative, 90.0f, 55.0f}}) {
        T().SetLocalEulerAngles({0.0f, 0.0f, c.mode == RotateMode::Relative ? 10.0f : 0.0f});
        Tweens::LocalRotate(T(), {0.0f, 0.0f, c.end}, 1.0f, c.mode).SetEase(Ease::Linear);
        Play(0.5f);
        // Comparing through DeltaAngle keeps a reading just under 360 equal to an expected 0.
        EXPECT_NEAR(Mathf::DeltaAngle(T().LocalEulerAngles().z, c.halfway), 0.0f, 1e-2f) << c.end;
        // Finishes the tween so that it cannot write over the angles set for the next case.
        Play(0.5f);
    }
}

TEST_F(TweensTest, ReplacingTweenRestartedEveryFrameKeepsOneRunning) {
    GameObject* bar = GameObject::Create("bar");
    for (int frame = 0; frame < 10; ++frame) {
        // Asks for the running tween of the same kind on this target to be replaced. Otherwise ten
        // overlapping half-second tweens would pile up.
        Tweens::ScaleX(bar->GetTransform(), 2.0f, 0.5f).ReplaceRunning();
        world.RunFrame(Step);
        EXPECT_EQ(Tweens::ActiveCount(), 1);
    }
    // Without asking, both run.
    Tweens::ScaleX(bar->GetTransform(), 3.0f, 0.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 2);
}

TEST_F(TweensTest, PunchSettlesOnTheStartAndJumpArcsToTheEnd) {
    T().SetLocalPosition({1.0f, 1.0f, 0.0f});
    float peak = 0.0f;
    // A punch swings around the start value, so the peak is gathered on each update instead of
    // being read at one moment.
    Tweens::PunchPosition(T(), {0.0f, 2.0f, 0.0f}, 1.0f, 4.0f).OnUpdate([&] {
        peak = Mathf::Max(peak, T().LocalPosition().y - 1.0f);
    });
    Play(1.0f);
    EXPECT_GT(peak, 0.5f);
    EXPECT_FLOAT_EQ(T().LocalPosition().y, 1.0f);

    GameObject* jumper = GameObject::Create("jumper");
    // One jump of height 3 over one second: at half time x is halfway to 4 and y is at the top of
    // the arc.
    Tweens::Jump(jumper->GetTransform(), {4.0f, 0.0f, 0.0f}, 3.0f, 1, 1.0f).SetEase(Ease::Linear);
    Play(0.5f);
    EXPECT_NEAR(jumper->GetTransform().Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(jumper->GetTransform().Position().y, 3.0f, 1e-4f);
    Play(0.5f);
    EXPECT_NEAR(jumper->GetTransform().Position().y, 0.0f, 1e-4f);
}

TEST_F(TweensTest, ValueTweensCallTheirSetterAndDieWithTheirTarget) {
    float value = -1.0f;
    Color colour;
    // A value tween only knows its setter. SetTarget ties its life to the object, while the colour
    // tween below has no target and outlives it.
    Tweens::Value(0.0f, 8.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear).SetTarget(object);
    Tweens::To([&] { return Color::Black(); }, [&](Color c) { colour = c; }, Color::White(), 1.0f)
        .SetEase(Ease::Linear);
    Play(0.5f);
    EXPECT_NEAR(value, 4.0f, 1e-4f);
    EXPECT_NEAR(colour.g, 0.5f, 1e-4f);

    Destroy(object);  // freed at the end of the next frame
    Play(0.1f);
    // Read after the frame in which the object was freed, so from here on the setter must not be
    // called again.
    const float frozen = value;
    Play(0.4f);
    EXPECT_FLOAT_EQ(value, frozen);
    // The frames add up to 0.5 + 0.1 + 0.4 = 1.0 s, the full length of the colour tween.
    EXPECT_FLOAT_EQ(colour.g, 1.0f);
}

TEST_F(TweensTest, KilledTweensAreReusedAndOldHandlesStayDead) {
    TweenHandle first = Tweens::MoveX(T(), 1.0f, 0.1f);
    Play(0.2f);
    EXPECT_FALSE(first.IsActive());
    const int pooled = System().PooledCount();
    TweenHandle second = Tweens::MoveX(T(), 2.0f, 1.0f);
    // The count did not grow, so the second tween took over storage that the first gave back. The
    // old handle still has to report dead although that storage is active again.
    EXPECT_EQ(System().PooledCount(), pooled);
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(first.IsActive());
    first.Kill();  // a stale handle touches nothing
    EXPECT_TRUE(second.IsActive());
}

TEST_F(TweensTest, FromPlaysTowardsTheCurrentValue) {
    T().SetLocalScale(Vector3::One());
    // From() swaps the ends: the scale starts at 3 and returns to the current 1, passing 2 at half
    // time.
    Tweens::Scale(T(), 3.0f, 1.0f).From().SetEase(Ease::Linear);
    Play(0.5f);
    EXPECT_NEAR(T().LocalScale().x, 2.0f, 1e-4f);
    Play(0.5f);
    EXPECT_FLOAT_EQ(T().LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace engine
