/*
 * Runs each kind of mover for a counted number of frames and compares where it ends up with speed
 * times time. A frame lasts 0.01 s, so 100 frames make one second, and the expected distances
 * follow from that. Path followers are set up with Init, given their optional callbacks and
 * started with StartMove; the other movers are configured through their fields and then activated.
 * Counters in the callbacks show that a run reports its end once, even if it is completed again
 * afterwards.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/mechanisms/MovePath.h"
#include "game/mechanisms/MoveTargetPosition.h"
#include "game/mechanisms/Mover.h"
#include "game/mechanisms/MoverActiveDeactivate.h"
#include "tests/game/mechanisms/input/InputScene.h"

namespace InputTest {
namespace {

using engine::Vector3;

class MoversTest : public InputScene {
protected:
    // The path holds references to the transforms of real scene objects, one for each position, in
    // the order given. That order is the order of travel.
    std::vector<engine::Ref<engine::Transform>> Points(std::initializer_list<Vector3> at) {
        std::vector<engine::Ref<engine::Transform>> path;
        for (Vector3 p : at) {
            engine::GameObject* point = engine::GameObject::Create("point");
            point->GetTransform().SetPosition(p);
            path.emplace_back(&point->GetTransform());
        }
        return path;
    }
    // Unless told otherwise the follower starts at x = 10, which is why distances are measured by
    // subtracting 10.
    MovePath* Follower(Vector3 at = {10, 0, 0}) {
        engine::GameObject* object = engine::GameObject::Create("follower");
        object->GetTransform().SetPosition(at);
        return object->AddComponent<MovePath>();
    }
};

TEST_F(MoversTest, AnEmptyPathEndsAtOnceAndNeverMoves) {
    MovePath* follower = Follower();
    int ends = 0;
    follower->Init(5, Utils::UpdateType::Update, [&] { ++ends; });
    follower->StartMove({});
    Frame(10);
    // The empty run has already ended, so completing it must not call the end callback a second
    // time.
    follower->Complete();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(follower->IsMoveEnd());
    EXPECT_EQ(follower->GetTransform().Position(), (Vector3{10, 0, 0}));
}

TEST_F(MoversTest, AFollowerAcceleratesFromRestOrStartsAtFullSpeed) {
    for (bool full : {false, true}) {
        MovePath* follower = Follower();
        follower->Init(5, Utils::UpdateType::Update, nullptr);
        follower->StartMove(Points({{110, 0, 0}}));
        if (full) follower->SetMaxSpeed();
        Frame(100);
        // From rest the speed grows by 1 per second, so after 100 frames it is 1 and not yet the 5
        // given to Init. The tolerance leaves room for one frame's gain of 0.01.
        EXPECT_NEAR(follower->CurrentSpeed(), full ? 5.0f : 1.0f, 0.011f);
        // Travelled: 5 x 1 s at full speed, else the area under a ramp of 1 per second.
        EXPECT_NEAR(follower->GetTransform().Position().x - 10, full ? 5.0f : 0.5f, 0.02f);
    }
}

TEST_F(MoversTest, AnOvershootingStepLandsOnThePointAndTurnsOnlyNextFrame) {
    MovePath* follower = Follower({0, 0, 0});
    std::vector<int> ends;
    follower->Init(100, Utils::UpdateType::Update, [&] { ends.push_back(follower->Index()); });
    follower->SetMaxSpeed();
    follower->StartMove(Points({{0.5f, 0, 0}, {0.5f, 5, 0}}));
    // At 100 units a second a frame covers 1 unit, twice the 0.5 to the first point. The follower
    // stops on that point and the leftover 0.5 is dropped, so the next frame starts from there and
    // reaches y = 1, not 1.5.
    follower->SetCurrentSpeed(100);
    Frame();
    EXPECT_EQ(follower->GetTransform().Position(), (Vector3{0.5f, 0, 0}));
    EXPECT_EQ(follower->Index(), 1);
    Frame();
    const Vector3 p = follower->GetTransform().Position();
    EXPECT_FLOAT_EQ(p.x, 0.5f);
    EXPECT_NEAR(p.y, 1.0f, 1e-4f);
    Frame(10);
    // The callback records the index at the end, which is 2: one past the last of the two points.
    // Four units remain after the second frame, so ten more frames are plenty.
    EXPECT_EQ(ends, std::vector<int>{2});
    follower->Complete();
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(MoversTest, DelayStartCallbackAndCarriedObjectFollowTheRun) {
    MovePath* follower = Follower({0, 0, 0});
    engine::GameObject* carried = engine::GameObject::Create("carried");
    int starts = 0, updates = 0;
    follower->Init(1, Utils::UpdateType::Update, nullptr);
    // Half a second is 50 frames. After exactly 50 the run has not begun; the next 51 frames start
    // it and carry it about 0.5 units at speed 1.
    follower->SetDelay(0.5f);
    follower->SetStart([&] { ++starts; });
    follower->SetUpdateAction([&] { ++updates; });
    follower->SetAttach(&carried->GetTransform());
    follower->StartMove(Points({{10, 0, 0}}));
    follower->SetMaxSpeed();
    Frame(50);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(follower->GetTransform().Position(), Vector3::Zero());
    Frame(51);
    EXPECT_EQ(starts, 1);
    // The update action also runs while the delay is counting down: 50 + 51 = 101 calls.
    EXPECT_EQ(updates, 101);
    EXPECT_NEAR(follower->GetTransform().Position().x, 0.5f, 0.02f);
    // Exact equality, because the carried object must be moved in the same frame as the follower
    // and not trail it by one step.
    EXPECT_EQ(carried->GetTransform().Position(), follower->GetTransform().Position());
    EXPECT_NEAR(follower->GetMoveDirection().x, 1, 1e-5f);
}

// The boost near a start point is the scene's choice: without one, objects near the world
// origin move at their own speed.
TEST_F(MoversTest, OnlyAStartPointGivenByTheSceneSpeedsUpObjectsNearIt) {
    for (bool withStart : {false, true}) {
        MovePath* follower = Follower({0, 0, 0});
        follower->Init(1, Utils::UpdateType::Update, nullptr);
        if (withStart) follower->SetStartPoint(Vector3::Zero());
        follower->StartMove(Points({{100, 0, 0}}));
        follower->SetMaxSpeed();
        Frame(1);
        // One frame at speed 1 covers 0.01. With a start point set, the same frame covers 0.5,
        // fifty times as far.
        EXPECT_NEAR(follower->GetTransform().Position().x, withStart ? 0.5f : 0.01f, 1e-4f);
    }
}

TEST_F(MoversTest, AMoverActivatedAgainKeepsItsTimerAndAfterAStopStartsOver) {
    engine::GameObject* object = engine::GameObject::Create("mover");
    auto* mover = object->AddComponent<Mover>();
    mover->Place = {4, 0, 0};
    mover->TimeMove = 1;
    mover->Activate();
    Frame(50);
    mover->Activate();
    // Activating a running mover leaves its timer alone: 50 frames have brought it to 0.5, and 60
    // more take it past the full second.
    EXPECT_NEAR(mover->timer, 0.5f, 1e-4f);
    Frame(60);
    EXPECT_TRUE(mover->finished);
    EXPECT_FALSE(mover->isActivate);
    EXPECT_EQ(object->GetTransform().Position(), (Vector3{4, 0, 0}));
    mover->Place = {0, 0, 0};
    mover->Activate();
    // Once finished, a new activation clears the timer and the finished flag at once, before any
    // frame passes.
    EXPECT_FLOAT_EQ(mover->timer, 0);
    EXPECT_FALSE(mover->finished);
}

TEST_F(MoversTest, OnlyALocalMoverActiveDeactivateLoops) {
    for (bool local : {false, true}) {
        engine::GameObject* object = engine::GameObject::Create("mover");
        auto* mover = AddConfigured<MoverActiveDeactivate>(object, [&](MoverActiveDeactivate& m) {
            m.IsLocal = local;
            m.IsLoop = true;
            m.TimeMove = 0.5f;
            m.ActivatePlace = {2, 0, 0};
        });
        mover->SetState(true);
        int flips = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const bool before = mover->IsActivate();
            Frame();
            // Counts the frames in which the active state changed. The 120 frames last 1.2 s, more
            // than twice the move time of 0.5 s, so a looping mover has time to turn back at least
            // twice.
            flips += mover->IsActivate() != before;
        }
        // Easing out, a local mover arrives well within its time and turns back at once.
        if (local) EXPECT_GE(flips, 2);
        else EXPECT_EQ(flips, 0);
    }
}

TEST_F(MoversTest, ATargetMoverStepsAtItsSpeedLandsOnTheTargetAndEndsOnce) {
    engine::GameObject* object = engine::GameObject::Create("mover");
    auto* mover = AddConfigured<MoveTargetPosition>(object, [](MoveTargetPosition& m) { m.SetSpeed(2); });
    int ends = 0;
    mover->SetEnd([&] { ++ends; });
    mover->StartMove({0.25f, 0, 0});
    Frame(12);
    // Speed 2 gives 0.02 a frame, so 12 frames reach 0.24. The 0.01 left is shorter than a step,
    // and a full step would overshoot to 0.26.
    EXPECT_NEAR(object->GetTransform().Position().x, 0.24f, 1e-4f);
    EXPECT_FALSE(mover->IsMoveEnd());
    // Closer than one step: the last step lands on the target.
    Frame();
    EXPECT_EQ(object->GetTransform().Position(), (Vector3{0.25f, 0, 0}));
    EXPECT_TRUE(mover->IsMoveEnd());
    Frame(5);
    EXPECT_EQ(ends, 1);
    // The same mover can be sent on again after it has ended. Ten frames cover 0.2 of the 1 unit,
    // so the end count must stay at 1 from the first run.
    mover->StartMove({0.25f, 1, 0});
    Frame(10);
    EXPECT_NEAR(object->GetTransform().Position().y, 0.2f, 1e-4f);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace InputTest
