/*
 * Drives tweens and sequences through their handles: composing a timeline, looping, rewinding,
 * pausing, restarting and killing. A test builds a timeline, plays a known number of 0.1 s frames
 * and compares the transform with values that linear eases make easy to work out by hand.
 * Callbacks write to locals captured by reference, so those locals have to outlive the frames
 * played.
 */
#include "engine/tween/TweenHandle.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using TweenHandleTest = testing::TweenFixture;

TEST_F(TweenHandleTest, SequencePlaysMembersInTurnAndFiresCallbacksOnTime) {
    std::vector<std::string> events;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Scale(T(), 0.8f, 0.2f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(T(), 1.0f, 0.2f).SetEase(Ease::Linear))
        .Join(Tweens::MoveX(T(), 4.0f, 0.2f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { events.push_back("callback"); })
        .InsertCallback(0.1f, [&] { events.push_back("early"); });
    sequence.OnComplete([&] { events.push_back("complete"); });
    // The joined move runs beside the second scale and callbacks take no time, so the length is
    // 0.2 + 0.2 + 0.5 = 0.9.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.9f);

    Play(0.1f);
    EXPECT_NEAR(T().LocalScale().x, 0.9f, 1e-4f);
    EXPECT_EQ(events, std::vector<std::string>{"early"});
    Play(0.2f);
    EXPECT_NEAR(T().LocalScale().x, 0.9f, 1e-4f);  // on its way back from 0.8
    // Join starts the move together with the second scale at 0.2 s, so at 0.3 s it is halfway to
    // 4.
    EXPECT_NEAR(T().Position().x, 2.0f, 1e-4f);
    // 0.8 s falls inside the pause; the appended callback is due only at 0.9 s, together with the
    // end.
    Play(0.5f);
    EXPECT_EQ(events.size(), 1u);
    Play(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"early", "callback", "complete"}));
    EXPECT_FLOAT_EQ(T().LocalScale().x, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenHandleTest, EndlessPulseRestartsFromItsStartScaleEachLoop) {
    // Two pulses back and forth, then a pause: the shape the game uses to draw attention.
    int loops = 0;
    Sequence pulse = Tweens::NewSequence();
    // Four passes of 0.15 s take 0.6 s and end back at the start scale. With the pause, one loop
    // of the sequence lasts 1.7 s.
    pulse.Append(Tweens::Scale(T(), 1.1f, 0.15f).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo))
        .AppendInterval(1.1f);
    pulse.SetLoops(-1, LoopType::Restart).OnStepComplete([&] { ++loops; });

    Play(0.1f);
    EXPECT_NEAR(T().LocalScale().x, 1.0f + 0.1f * (0.1f / 0.15f), 1e-4f);
    Play(0.6f);
    EXPECT_NEAR(T().LocalScale().x, 1.0f, 1e-4f);
    Play(1.1f);  // 1.8 s: the second loop is 0.1 s in
    EXPECT_EQ(loops, 1);
    EXPECT_NEAR(T().LocalScale().x, 1.0f + 0.1f * (0.1f / 0.15f), 1e-4f);
    EXPECT_TRUE(pulse.IsPlaying());
}

TEST_F(TweenHandleTest, RewindRestoresStartValuesAndPauses) {
    T().SetLocalScale(Vector3::One());
    Sequence pulse = Tweens::NewSequence();
    pulse.Append(Tweens::Scale(T(), 2.0f, 0.5f)).Append(Tweens::MoveY(T(), 3.0f, 0.5f));
    pulse.SetLoops(-1);
    Play(0.7f);
    EXPECT_GT(T().Position().y, 0.0f);

    // At 0.7 s the scale has finished and the move is partly done. Rewinding has to undo both
    // members, not just the running one, and it takes effect without a frame.
    pulse.Rewind();
    EXPECT_FLOAT_EQ(T().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(T().Position().y, 0.0f);
    EXPECT_FALSE(pulse.IsPlaying());
    Play(0.5f);
    EXPECT_FLOAT_EQ(T().LocalScale().x, 1.0f);

    // Playing resumes from the beginning, so 0.5 s is just enough to finish the scale again.
    pulse.Play();
    Play(0.5f);
    EXPECT_FLOAT_EQ(T().LocalScale().x, 2.0f);
}

TEST_F(TweenHandleTest, YoyoSequenceComesBackThroughItsMembersInReverse) {
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::MoveX(T(), 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(T(), 3.0f, 0.5f).SetEase(Ease::Linear));
    sequence.SetLoops(2, LoopType::Yoyo);
    Play(1.0f);
    EXPECT_FLOAT_EQ(T().Position().x, 3.0f);
    // At 1.5 s the second pass is halfway back, at the 0.5 s mark of the timeline where the two
    // moves meet: x = 1.
    Play(0.5f);
    EXPECT_NEAR(T().Position().x, 1.0f, 1e-4f);
    Play(0.5f);
    EXPECT_NEAR(T().Position().x, 0.0f, 1e-4f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenHandleTest, ASequenceEaseShapesItsWholeTimeline) {
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::MoveX(T(), 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(T(), 2.0f, 0.5f).SetEase(Ease::Linear));
    // The sequence's ease bends the time handed to its members: at half its length, 0.5 squared
    // puts the timeline at 0.25 s of 1.0 s.
    sequence.SetEase(Ease::InQuad);
    Play(0.5f);
    EXPECT_NEAR(T().Position().x, 0.5f, 1e-4f);  // a quarter of the timeline: halfway through the first move
    Play(0.5f);
    EXPECT_NEAR(T().Position().x, 2.0f, 1e-4f);
}

TEST_F(TweenHandleTest, PauseCompleteAndKillFromTheHandle) {
    bool killed = false;
    TweenHandle tween = Tweens::MoveX(T(), 10.0f, 1.0f).SetEase(Ease::Linear).OnKill([&] { killed = true; });
    Play(0.2f);
    tween.Pause();
    Play(0.5f);
    EXPECT_NEAR(T().Position().x, 2.0f, 1e-4f);
    // Paused frames do not count as elapsed time, so after resuming, 0.2 s + 0.3 s gives x = 5.
    EXPECT_NEAR(tween.Elapsed(), 0.2f, 1e-4f);

    tween.TogglePause();
    Play(0.3f);
    EXPECT_NEAR(T().Position().x, 5.0f, 1e-4f);

    // Completing jumps to the end value and, as auto-kill was left on, also kills the tween and
    // runs the kill callback before returning.
    tween.Complete();
    EXPECT_FLOAT_EQ(T().Position().x, 10.0f);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenHandleTest, KeptTweenCanRestartAfterItCompleted) {
    int starts = 0;
    TweenHandle tween = Tweens::MoveX(T(), 1.0f, 0.5f).SetAutoKill(false).OnStart([&] { ++starts; });
    Play(0.6f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive());
    tween.Restart();
    EXPECT_FLOAT_EQ(T().Position().x, 0.0f);
    Play(0.5f);
    EXPECT_FLOAT_EQ(T().Position().x, 1.0f);
    // OnStart fires once in the tween's life; a restart does not repeat it.
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenHandleTest, SequenceKillFromAMemberCallbackStopsEverything) {
    Sequence sequence = Tweens::NewSequence();
    bool second = false;
    // The kill arrives while the sequence is being advanced. The second member must not start
    // afterwards, neither in the same frame nor in a later one.
    sequence.Append(Tweens::MoveX(T(), 1.0f, 0.2f).OnComplete([&] { sequence.Kill(); }))
        .Append(Tweens::MoveY(T(), 1.0f, 0.2f).OnStart([&] { second = true; }));
    Play(1.0f);
    EXPECT_FALSE(second);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
