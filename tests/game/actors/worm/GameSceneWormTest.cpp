// The worm body on real physics at the 0.01 s step: growth by stretch, retraction, detachment
// by either path, the pipe's full-length catch, hiding, and its colour.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/actors/worm/GameSceneWormFace.h"
#include "game/actors/worm/GameSceneWormHead.h"
#include "game/actors/worm/WormAlert.h"
#include "game/actors/worm/WormAudio.h"
#include "game/core/audio/AudioManager.h"
#include "game/mechanisms/input/Interaction.h"
#include "game/profile/Worm.h"
#include "tests/game/actors/worm/WormScene.h"
#include "tests/game/mechanisms/input/InputScene.h"

namespace {

using engine::Vector3;
using InputTest::AddConfigured;
using InputTest::SetField;
using WormTest::WormScene;

// One row of the stretch test: how far the outer segment is pulled past its rest length, and how
// many segments the worm should have one step later. A fresh worm has 2.
struct StretchCase {
    const char* Name;
    float Stretch;  // beyond the rest length, in units
    size_t Segments;
};

class WormStretch : public WormScene, public ::testing::WithParamInterface<StretchCase> {};

// The outer segment is held still below its rest place; everything else stays kinematic too,
// so one step measures exactly the given stretch.
TEST_P(WormStretch, SpawnsOnlyBeyondHalfAUnitPastTheDeadZone) {
    // The first step builds the two starting segments, so it has to come before they are made
    // kinematic and held. The outer one rests at y -0.5; a stretch of 0.81 therefore holds it at y
    // -1.31.
    GameSceneWorm* worm = MakeWorm();
    Step();
    worm->SetKinematic(true);
    Hold(*worm, {0, -0.5f - GetParam().Stretch, 0});
    Step();
    EXPECT_EQ(worm->Parts().size(), GetParam().Segments);
}

// The dead zone of 0.3 and the gap of 0.5 put the limit at 0.8, which 0.79 and 0.81 bracket. The
// last row stretches by 3 units, room for several segments, and still gets one, since a step adds
// no more than that.
INSTANTIATE_TEST_SUITE_P(Worm, WormStretch,
                         ::testing::Values(StretchCase{"AtTheDeadZone", 0.3f, 2}, StretchCase{"InsideTheGap", 0.79f, 2},
                                           StretchCase{"PastTheGap", 0.81f, 3}, StretchCase{"FarPast", 3.0f, 3}),
                         [](const auto& tested) { return std::string(tested.param.Name); });

TEST_F(WormScene, APullFasterThanAHalfUnitAStepGrowsOneSegmentAStepAndDetachesOnceAtFullLength) {
    GameSceneWorm* worm = MakeWorm();
    auto detached = ListenDetach();
    int actions = 0;
    // A second way of announcing the detachment, counted apart from the listener above; both must
    // fire exactly once.
    worm->OnDetachedActionEvent.AddListener([&](GameSceneWorm*) { ++actions; });
    Step();
    size_t previous = worm->Parts().size();
    float y = -0.5f;
    // Growing from 2 to 10 segments takes at least eight steps at one a step. The limit of 40 ends
    // the loop if the worm never comes free, and the assertion after it then fails.
    for (int step = 0; step < 40 && !worm->IsDetached(); ++step) {
        // The hold moves 0.6 a step, more than the 0.5 a new segment covers, so the stretch keeps
        // building up faster than the worm can grow.
        y -= 0.6f;
        Hold(*worm, {0, y, 0});
        Step();
        EXPECT_LE(worm->Parts().size(), previous + 1) << "step " << step;
        previous = worm->Parts().size();
    }
    ASSERT_TRUE(worm->IsDetached());
    EXPECT_EQ(worm->Parts().size(), 10u);
    EXPECT_EQ(detached->Count, 1);
    EXPECT_EQ(actions, 1);
    // The other path afterwards neither pushes nor announces again.
    worm->DeTouchStatic();
    Step();
    EXPECT_EQ(detached->Count, 1);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(AllFinite(*worm));
}

TEST_F(WormScene, APulledWormPlaysItsDragLoopUntilItComesFreeWithItsDetachSounds) {
    GameSceneWorm* worm = MakeWorm();
    auto* audio = worm->GetGameObject().GetComponentInChildren<WormAudio>();
    ASSERT_NE(audio, nullptr);
    Step();
    // Five segments leave the worm well short of its full ten, so it is still being dragged and
    // the loop must be playing.
    PullUntil(*worm, 5);
    ASSERT_TRUE(audio->CurrentDraggingAudio());
    EXPECT_EQ(audio->CurrentDraggingAudio()->Id, "wormDrag");
    EXPECT_TRUE(audio->CurrentDraggingAudio()->IsPlaying());
    engine::AudioSource& oneShots = Manager<AudioManager>::Instance()->SoundSource();
    // Continues from where the earlier pull left the outer segment, so the worm is drawn on
    // without a jump.
    float y = worm->Parts()[0]->GetTransform().Position().y;
    for (int step = 0; step < 40 && !worm->IsDetached(); ++step) {
        oneShots.Stop();  // what sounds after the loop is the last step's
        y -= 0.6f;
        Hold(*worm, {0, y, 0});
        Step();
    }
    ASSERT_TRUE(worm->IsDetached());
    EXPECT_FALSE(audio->CurrentDraggingAudio()->IsPlaying()) << "the drag loop ends with the pull";
    EXPECT_TRUE(oneShots.IsPlaying()) << "the detach sounds";
}

TEST_F(WormScene, DetachingInsideAPipeFirstLocksTheSegmentsAndThePullCannotDetachAgain) {
    GameSceneWorm* worm = MakeWorm();
    auto detached = ListenDetach();
    Step();
    // Detaches the worm directly at its starting length, without any pull.
    worm->DeTouchStatic();
    Step();
    EXPECT_EQ(detached->Count, 1);
    // Detached this way, the segments are locked and get a drag of 0.1. A worm pulled free is
    // pushed away instead, and its segments have a drag of 0.
    for (const auto& part : worm->Parts()) {
        EXPECT_EQ(part->Rigid()->Constraints(), GameSceneWormPart::FullyLocked);
        EXPECT_NEAR(part->Rigid()->Drag(), 0.1f, 1e-6);
    }
    // Eight units down is far past what a step needs to grow or detach an attached worm. The count
    // staying at 1 shows that a detached worm no longer reacts to the pull.
    Hold(*worm, {0, -8, 0});
    Step(5);
    EXPECT_EQ(detached->Count, 1);
}

TEST_F(WormScene, ADetachmentPushesEverySegmentOutward) {
    GameSceneWorm* worm = MakeWorm();
    Step();
    worm->DeTouchStatic();  // fully locked: nothing moves
    GameSceneWorm* free = MakeWorm({3, 0, 0});
    Step();
    // Starts 0.6 below the rest place at y -0.5 and goes down 0.6 a step. The floor of -12 ends
    // the loop should the worm never detach.
    for (float y = -1.1f; !free->IsDetached() && y > -12; y -= 0.6f) {
        Hold(*free, {3, y, 0});
        Step();
    }
    ASSERT_TRUE(free->IsDetached());
    // The direction is read from the worm itself, so the loop below can measure how fast each
    // segment moves along it, whatever sideways motion it has.
    const Vector3 push = free->PushDirection();
    EXPECT_LT(push.y, -0.5f);  // from the tail toward the head: away from the fruit
    // Starts at 1 because segment 0 is the one the test was holding, so its speed says nothing
    // about the push.
    for (size_t i = 1; i < free->Parts().size(); ++i)
        EXPECT_GT(Vector3::Dot(free->Parts()[i]->Rigid()->Velocity(), push), 10) << "segment " << i;
    EXPECT_EQ(free->Parts()[1]->Rigid()->Drag(), 0);
}

TEST_F(WormScene, LetGoItRetractsToItsStartCountAndNeverBelow) {
    GameSceneWorm* worm = MakeWorm();
    Step();
    PullUntil(*worm, 6);
    ASSERT_EQ(worm->Parts().size(), 6u);
    EXPECT_TRUE(worm->IsDrag());
    // Fifteen seconds at 0.01 s a step give the worm time to draw in four segments. It must stop
    // at the two it started with, no longer count as dragged, and not be taken for detached.
    Step(1500);
    EXPECT_EQ(worm->Parts().size(), 2u);
    EXPECT_FALSE(worm->IsDrag());
    EXPECT_FALSE(worm->IsDetached());
    EXPECT_TRUE(AllFinite(*worm));
}

// One segment short of full length, so that the release cannot detach it.
TEST_F(WormScene, PulledLongAndReleasedTheChainNeitherExplodesNorJitters) {
    GameSceneWorm* worm = MakeWorm();
    Step();
    PullUntil(*worm, 9);
    ASSERT_EQ(worm->Parts().size(), 9u);
    // Holds the highest speed of any segment over the three seconds after the release, when the
    // stored stretch is let loose. A single bad step is enough to raise it.
    float fastest = 0;
    for (int step = 0; step < 300; ++step) {
        Step();
        ASSERT_TRUE(AllFinite(*worm)) << "step " << step;
        for (const auto& part : worm->Parts()) fastest = std::max(fastest, part->Rigid()->Velocity().Magnitude());
        // The worm hangs from the origin, so the distance from there shows a segment flung away.
        // It is checked each step, because a segment could fly out and be pulled back before the
        // end.
        for (const auto& part : worm->Parts()) ASSERT_LT(part->GetTransform().Position().Magnitude(), 6.0f);
    }
    EXPECT_FALSE(worm->IsDetached());
    EXPECT_LT(fastest, 40.0f);
    // Twenty more seconds let the chain draw in and settle before its jitter is measured.
    Step(2000);
    EXPECT_EQ(worm->Parts().size(), 2u);
    // At rest the pull at the hole switches on and off around its 0.1 tolerance: a small tick.
    std::vector<float> low(2, 1e9f), high(2, -1e9f);
    // Records the lowest and highest y of both segments over two seconds. Their difference is the
    // full swing, so a slow drift counts as much as a fast shake.
    for (int step = 0; step < 200; ++step) {
        Step();
        for (size_t i = 0; i < 2; ++i) {
            low[i] = std::min(low[i], PositionOf(*worm, i).y);
            high[i] = std::max(high[i], PositionOf(*worm, i).y);
        }
    }
    for (size_t i = 0; i < 2; ++i) EXPECT_LT(high[i] - low[i], 0.05f) << "segment " << i;
}

TEST_F(WormScene, APipeCatchOfFourSegmentsSpawnsSixAtTheHoleAndHoldsStill) {
    GameSceneWorm* worm = MakeWorm({0, 1, 0});
    Step();
    worm->SetKinematic(true);
    // Pulls the worm out until it has four segments. Growth comes at one a step, so the loop
    // cannot overshoot that number.
    for (float y = -0.1f; worm->Parts().size() < 4; y -= 0.6f) {
        Hold(*worm, {0, y, 0});
        Step();
    }
    ASSERT_EQ(worm->Parts().size(), 4u);
    // Unlike a pull, which adds one segment a step, this fills the worm up to its ten at once,
    // with no step in between.
    worm->GetOutAllStatic();
    ASSERT_EQ(worm->Parts().size(), 10u);
    // Indices 4 to 9 are the six new segments. They all start on the hole itself, while the four
    // older ones stay where the pull left them.
    for (size_t i = 4; i < 10; ++i) EXPECT_NEAR((PositionOf(*worm, i) - worm->GetStartPos()).Magnitude(), 0, 1e-4) << i;
    EXPECT_TRUE(worm->IsLockControl());
    const size_t count = worm->Parts().size();
    // With its length already full and its control locked, the worm must not add or draw in
    // segments on its own.
    Step(20);
    EXPECT_EQ(worm->Parts().size(), count);
}

TEST_F(WormScene, HidingMovesTheHoleOnceAndComingOutShowsTheTongueOnce) {
    GameSceneWorm* worm = MakeWorm({0, 2, 0});
    Step();
    GameSceneWormFace* face = worm->Head()->Face();
    ASSERT_NE(face, nullptr);
    worm->Hide(true);
    // The second call must change nothing: the hole goes from y 2 to 3, and a repeated move would
    // put it at 4.
    worm->Hide(true);
    EXPECT_NEAR(worm->GetStartPos().y, 3, 1e-4);
    // After one second the second segment lies above y 2.3, higher than the hole was before
    // hiding, so the body has really followed it.
    Step(100);
    EXPECT_GT(PositionOf(*worm, 1).y, 2.3f);  // pulled in toward the moved hole
    worm->Hide(false);
    EXPECT_NEAR(worm->GetStartPos().y, 2, 1e-4);
    EXPECT_EQ(face->LastPlayedAnimation(), "tongue");
    EXPECT_TRUE(face->IsAnimationPlaying());
    // Coming out twice must not move the hole again either; a second move down would leave it at y
    // 1.
    worm->Hide(false);
    EXPECT_NEAR(worm->GetStartPos().y, 2, 1e-4);
}

TEST_F(WormScene, ShorterThanItsStartTheDetachPercentIsAHundredthOfTheRange) {
    GameSceneWorm* worm = MakeWorm();
    Step();
    worm->SetKinematic(true);
    // The rest place is y -0.5, so this holds the segment 0.3 short of it and the stretch is
    // negative. The percent does not follow it below zero but stays at a small positive 0.0025.
    Hold(*worm, {0, -0.2f, 0});  // closer to the hole than at rest
    Step();
    EXPECT_FLOAT_EQ(worm->DetachPercent(), 0.01f / 4);
}

TEST_F(WormScene, AProfileWormsColourDressesTheBodyAndCaps) {
    GameSceneWorm* worm = MakeWorm();
    Step();
    auto profileWorm = std::make_shared<Core::Profile::Worm>(true);
    profileWorm->SetColor(WormColorType::Orange);
    // The worm keeps the shared profile object itself, as the pointer comparison below shows, and
    // takes its colour from it.
    worm->SetWorm(profileWorm);
    EXPECT_EQ(worm->Color(), WormColorType::Orange);
    EXPECT_EQ(worm->Worm(), profileWorm);
    const auto* body = worm->GetGameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(body->SharedMaterial(), nullptr);
    EXPECT_NEAR(body->SharedMaterial()->color.r, 0.98f, 1e-4);
    // The cap is scaled to the width of the body, so that the two meet without a step.
    EXPECT_NEAR(worm->Head()->GetTransform().LocalScale().x, worm->Width(), 1e-6);
}

TEST_F(WormScene, AnAlertZoneHidesTheFirstWormAndLetsItOutOnceItsPartIsFarEnough) {
    GameSceneWorm* worm = MakeWorm();
    GameSceneWorm* other = MakeWorm({1.5f, 0, 0});
    engine::GameObject* zone = engine::GameObject::Create("Zone");
    zone->GetTransform().SetPosition({0, -3, 0});
    auto* sphere = zone->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    // The sensor watches the same sphere that the alert reads, and names the zone as its owner. It
    // has to exist before the alert, which is given it as a field.
    auto* sensor = AddConfigured<Interaction>(zone, [&](Interaction& i) {
        SetField(i, "_collider", static_cast<engine::Collider*>(sphere));
        SetField(i, "Owner", zone);
    });
    WormAlert* alert = AddConfigured<WormAlert>(zone, [&](WormAlert& a) { SetField(a, "_interaction", sensor); });
    // radius 3: entered within 2
    EXPECT_NEAR(zone->GetComponent<engine::SphereCollider>()->Radius(), 2, 1e-6);
    Step();
    Hold(*worm, {0, -1.05f, 0});  // 1.95 from the zone's centre
    Step(2);
    EXPECT_TRUE(worm->IsHiding());
    EXPECT_EQ(alert->Hidden(), worm);
    // Only about 0.54 from the centre, this worm is well inside the radius of 2. It is still
    // ignored, because the alert already has a worm in hiding.
    Hold(*other, {0.2f, -2.5f, 0});  // a second worm in the zone is left alone
    Step(2);
    EXPECT_FALSE(other->IsHiding());
    // Takes the second worm out first, to about 2.9 from the centre. Left inside, it could be
    // hidden as soon as the first one is let go, and the last check would not find the alert
    // empty.
    Hold(*other, {1.5f, -0.5f, 0});
    Hold(*worm, {0, 0.1f, 0});  // 3.1 away
    // The way out lies farther off than the way in: the worm hid at 1.95 and is let go at 3.1. The
    // 0.6 s give the alert time to notice.
    Step(60);
    EXPECT_FALSE(worm->IsHiding());
    EXPECT_EQ(alert->Hidden(), nullptr);
}

}  // namespace
