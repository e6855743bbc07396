/*
 * Builds sequences on the fixture's manual clock, kills a member or the whole sequence at some
 * moment, then compares positions, kill counts, active counts and the order of callbacks.
 * Callbacks made by Note() append to one shared list, so the order across members and their
 * sequence shows up as a single vector. T() and O() are separate targets, which lets a kill by
 * target hit one member while another plays on. Tests that loop over cases reset the list and the
 * positions they use first, because the world and its objects last for the whole test.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/tween/TweenHandle.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

// Killing one member of a sequence, or the sequence itself, at any point of its run. Members
// live in their sequence's storage, so these also check that nothing is freed while held.
class SequenceKillTest : public testing::TweenFixture {
protected:
    // The base constructor runs first, so the world already exists when this second object is
    // created.
    SequenceKillTest() { other = GameObject::Create("other"); }
    Transform& O() { return other->GetTransform(); }
    // The text is captured by copy, so the callback can run many frames after the call that made
    // it.
    std::function<void()> Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    GameObject* other = nullptr;
    std::vector<std::string> events;
};

TEST_F(SequenceKillTest, KillByTargetStopsThatMemberWhileItsSequencePlaysOn) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        events.clear();
        T().SetPosition(Vector3::Zero());
        O().SetPosition(Vector3::Zero());
        TweenHandle member = Tweens::MoveX(T(), 1.0f, 0.5f)
                                 .SetEase(Ease::Linear)
                                 .OnComplete(Note("member complete"))
                                 .OnKill(Note("member killed"));
        Sequence sequence = Tweens::NewSequence();
        sequence.Append(member)
            .Append(Tweens::MoveX(O(), 2.0f, 0.5f).SetEase(Ease::Linear))
            .AppendCallback(Note("callback"))
            .OnComplete(Note("sequence complete"));
        Play(0.2f);

        // The count is 1 because only the member targets T(); the sequence that holds it is not
        // counted and keeps playing.
        EXPECT_EQ(Tweens::Kill(&T(), complete), 1);
        EXPECT_FALSE(member.IsActive());
        EXPECT_TRUE(sequence.IsPlaying());
        // The move is linear over 0.5 s, so after 0.2 s it stands at 0.2 / 0.5 = 0.4. Killing with
        // complete set jumps to the end value, 1, first.
        const float stopped = complete ? 1.0f : 0.4f;
        EXPECT_NEAR(T().Position().x, stopped, 1e-4f);

        // This brings the total to 1.2 s, past the 1.0 s of both moves, so the rest of the
        // sequence has had time to finish.
        Play(1.0f);
        EXPECT_NEAR(T().Position().x, stopped, 1e-4f);
        EXPECT_FLOAT_EQ(O().Position().x, 2.0f);
        std::vector<std::string> expected{"member killed", "callback", "sequence complete"};
        // Completing comes before killing: the member's completion callback runs ahead of its kill
        // callback, while a plain kill skips completion.
        if (complete) expected.insert(expected.begin(), "member complete");
        EXPECT_EQ(events, expected);
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_EQ(Tweens::Kill(&T()), 0);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(SequenceKillTest, KillByTargetReachesMembersOfNestedSequencesBeforeTheyPlay) {
    Sequence inner = Tweens::NewSequence();
    // The handle is kept so that the member can be checked after it has been nested two levels
    // deep.
    TweenHandle scale = Tweens::Scale(T(), 2.0f, 0.3f);
    inner.Append(Tweens::MoveX(O(), 1.0f, 0.3f)).Append(scale);
    Sequence outer = Tweens::NewSequence();
    outer.AppendInterval(0.1f).Append(inner).AppendCallback(Note("outer end"));

    // Same frame as the build: the members have not left the running list yet.
    EXPECT_EQ(Tweens::Kill(&T()), 1);
    EXPECT_FALSE(scale.IsActive());
    // The outer timeline is 0.1 s of pause plus an inner sequence of at most 0.6 s, so one second
    // plays it out.
    Play(1.0f);
    EXPECT_FLOAT_EQ(T().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(O().Position().x, 1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"outer end"});
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceKillTest, KillByTargetFromCallbacksAtCompletion) {
    struct Case {
        const char* name;
        bool fromMember;  // else from the sequence's own completion
        int killed;
    };
    // Both cases expect 2, the two members that target T(). In the first, the ending member still
    // counts along with the one that has not started; in the second, both finished members still
    // count, so members outlast their own end until the sequence is done.
    for (const Case c : {Case{"member", true, 2}, Case{"sequence", false, 2}}) {
        SCOPED_TRACE(c.name);
        events.clear();
        T().SetPosition(Vector3::Zero());
        // Starting from -1 tells a callback that never ran from a kill that found nothing.
        int killed = -1;
        const auto kill = [&] { killed = Tweens::Kill(&T()); };
        TweenHandle first = Tweens::MoveX(T(), 1.0f, 0.2f);
        if (c.fromMember) first.OnComplete(kill);
        Sequence sequence = Tweens::NewSequence();
        sequence.Append(first).Append(Tweens::MoveY(T(), 1.0f, 0.2f).OnStart(Note("second starts")));
        sequence.OnComplete([&, c] {
            if (!c.fromMember) kill();
            events.push_back("sequence complete");
        });
        Play(1.0f);
        EXPECT_EQ(killed, c.killed);
        EXPECT_FLOAT_EQ(T().Position().x, 1.0f);
        // Killed as the first member ends, the second never starts.
        EXPECT_FLOAT_EQ(T().Position().y, c.fromMember ? 0.0f : 1.0f);
        std::vector<std::string> expected{"sequence complete"};
        if (!c.fromMember) expected.insert(expected.begin(), "second starts");
        EXPECT_EQ(events, expected);
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(SequenceKillTest, MembersKilledInAKeptSequenceStayPutWhenItRestarts) {
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::MoveX(T(), 1.0f, 0.2f)).Append(Tweens::MoveX(O(), 1.0f, 0.2f));
    // Without auto-kill the sequence stays active after its 0.4 s, which is what makes both the
    // kill of a finished member and the restart possible.
    sequence.SetAutoKill(false);
    Play(0.5f);
    ASSERT_TRUE(sequence.IsComplete());

    EXPECT_EQ(Tweens::Kill(&T()), 1);
    sequence.Restart();
    // Restarting writes start values at once, before another frame runs. The live member goes back
    // to 0, while the killed one no longer touches its target and stays at 1.
    EXPECT_FLOAT_EQ(T().Position().x, 1.0f);
    EXPECT_FLOAT_EQ(O().Position().x, 0.0f);
    Play(0.5f);
    EXPECT_FLOAT_EQ(T().Position().x, 1.0f);
    EXPECT_FLOAT_EQ(O().Position().x, 1.0f);
    // A kept sequence does not end by itself, so it is killed by hand.
    sequence.Kill();
}

TEST_F(SequenceKillTest, KillingTheSequenceKillsEveryMemberOnce) {
    enum class How { Handle, Target, Completing, FromItsCompletion };
    for (const How how : {How::Handle, How::Target, How::Completing, How::FromItsCompletion}) {
        SCOPED_TRACE(static_cast<int>(how));
        events.clear();
        T().SetPosition(Vector3::Zero());
        O().SetPosition(Vector3::Zero());
        TweenHandle first = Tweens::MoveX(T(), 1.0f, 0.5f).SetEase(Ease::Linear).OnKill(Note("first killed"));
        TweenHandle second = Tweens::MoveX(O(), 1.0f, 0.5f).SetEase(Ease::Linear).OnKill(Note("second killed"));
        Sequence sequence = Tweens::NewSequence();
        // The sequence's target is the game object, while the second member targets that object's
        // transform. The two are different keys for a kill by target.
        sequence.Append(first).Append(second).AppendCallback(Note("callback")).SetTarget(other);
        sequence.OnComplete([&, how] {
            events.push_back("sequence complete");
            // Here the kill comes from inside the sequence's own completion, just before auto-kill
            // would end it anyway; the expected list still holds each kill callback once.
            if (how == How::FromItsCompletion) sequence.Kill();
        });
        sequence.OnKill(Note("sequence killed"));
        // The sequence lasts 1.0 s. 1.2 s runs it to its completion callback; 0.2 s stops the
        // other cases with the first move at 0.4 and the second not started.
        Play(how == How::FromItsCompletion ? 1.2f : 0.2f);

        switch (how) {
            case How::Handle: sequence.Kill(); break;
            // Counts 1 for the sequence alone: members that die along with it are not added to the
            // result.
            case How::Target: EXPECT_EQ(Tweens::Kill(other), 1); break;
            case How::Completing: sequence.Kill(true); break;
            case How::FromItsCompletion: break;
        }
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_FALSE(first.IsActive());
        EXPECT_FALSE(second.IsActive());
        const bool ran = how == How::Completing || how == How::FromItsCompletion;
        std::vector<std::string> expected{"first killed", "second killed", "sequence killed"};
        // When the sequence runs to its end, the remaining callbacks and the completion come
        // before the kills. Members report their kill before the sequence does.
        if (ran) expected.insert(expected.begin(), {"callback", "sequence complete"});
        EXPECT_EQ(events, expected);
        EXPECT_NEAR(T().Position().x, ran ? 1.0f : 0.4f, 1e-4f);
        EXPECT_FLOAT_EQ(O().Position().x, ran ? 1.0f : 0.0f);

        // Plays on to show that nothing fires late or a second time.
        Play(1.0f);
        EXPECT_EQ(events, expected);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(SequenceKillTest, StorageOfKilledSequencesIsReusedAndOldMemberHandlesStayDead) {
    // Only the member's handle is returned. The local Sequence goes out of scope while the
    // sequence itself plays on, so a handle does not own what it refers to.
    const auto build = [&] {
        Sequence sequence = Tweens::NewSequence();
        TweenHandle member = Tweens::Scale(T(), 2.0f, 0.5f);
        sequence.Append(member).Append(Tweens::MoveX(O(), 1.0f, 0.5f));
        return member;
    };
    TweenHandle old = build();
    Play(0.2f);
    Tweens::Kill(&T());
    Tweens::Kill(&O());
    Play(1.0f);
    const int pooled = System().PooledCount();

    T().SetLocalScale(Vector3::One());
    TweenHandle fresh = build();
    // An unchanged count after a second build of the same shape shows that it ran on storage from
    // the first. The old handle must not take the new member for its own.
    EXPECT_EQ(System().PooledCount(), pooled);
    EXPECT_FALSE(old.IsActive());
    old.Kill();  // touches nothing
    EXPECT_TRUE(fresh.IsActive());
    Play(0.5f);
    EXPECT_FLOAT_EQ(T().LocalScale().x, 2.0f);
}

TEST_F(SequenceKillTest, KillCallbacksMayStartTweens) {
    // A kill callback that starts many tweens grows the running list while it is walked.
    const auto restart = [this] {
        for (int i = 0; i < 64; ++i) Tweens::MoveY(O(), 1.0f, 0.5f);
    };
    Tweens::ScaleX(T(), 2.0f, 0.5f).OnKill(restart);
    Play(0.1f);
    Tweens::ScaleX(T(), 3.0f, 0.5f).ReplaceRunning();
    // The replaced tween's kill callback started 64 moves, and the replacing tween makes 65.
    EXPECT_EQ(Tweens::ActiveCount(), 65);

    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::MoveX(T(), 1.0f, 0.5f).OnKill(restart));
    Play(0.1f);
    // Two tweens target T(): the scale to 3 and the sequence's member. Only the member has the
    // callback, so 64 more moves start, and the sequence itself stays as the last 1 in the sum
    // below.
    EXPECT_EQ(Tweens::Kill(&T()), 2);
    EXPECT_EQ(Tweens::ActiveCount(), 64 + 64 + 1);
    Play(1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
