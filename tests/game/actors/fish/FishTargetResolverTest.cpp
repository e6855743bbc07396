/*
 * Checks which prey a fish's resolver takes as target and when the fish attacks it. The fixture
 * puts a fish in a large water, waits out the cool-down after entry with the resolver off, then
 * brings the fish back to the origin and stops it. A test adds prey around the origin and calls
 * `Resolve`, which switches the resolver on for a single frame, and then reads the target from the
 * fish. An attack takes a further frame, since the first one only picks the target.
 */
#include "game/actors/fish/FishTargetResolver.h"

#include <gtest/gtest.h>

#include "game/actors/fish/FishEye.h"
#include "tests/game/actors/fish/FishScene.h"
#include "tests/support/CaseName.h"

namespace FishTest {
namespace {

class FishTargetResolverTest : public FishScene {
protected:
    // Members are initialised in the order of their declaration, so `water` has to stay declared
    // before `f` for the water to be there when the fish is made. It covers x from -10 to 10 and y
    // from -5 to 5, well beyond the prey placed in the tests.
    FishTargetResolverTest() : water(MakeWater("Sea", {0, -5, 0}, 20, 10)), f(MakeFish("Fish", {0, 0, 0})) {
        // The resolver sits on a child of its own, so a test can move the senses away from the
        // fish's body.
        head = engine::GameObject::Create("Senses", &f.fish->GetTransform());
        resolver = AddConfigured<FishTargetResolver>(head, [&](FishTargetResolver& r) {
            SetField(r, "_fish", f.fish);
            SetField(r, "_scanRadius", 3.0f);
            SetField(r, "_jumpDistance", 0.5f);
        });
        resolver->SetEnabled(false);  // until the entry's cool-down is over
        // Lets the contact with the water be seen, which is the entry that the cool-down counts
        // from.
        Frame(2);
        Seconds(2.1f);
        // The fish was free to patrol during the wait, so it is put back where the tests measure
        // from.
        f.body->SetPosition({0, 0, 0});
        f.fish->Stop();  // holds still: the scans below are about where things are
    }

    /// A still prey: a sphere on `layer`, its collider `offset` from its body.
    engine::Transform* Prey(const char* name, Vector3 at, int layer = FishTargetResolver::PreyLayer,
                            Vector3 offset = Vector3::Zero()) {
        engine::GameObject* root = engine::GameObject::Create(name);
        root->GetTransform().SetPosition(at);
        // Kinematic, so neither gravity nor a push moves the prey while the resolver looks.
        root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        engine::GameObject* shape = engine::GameObject::Create(std::string(name) + "Shape", &root->GetTransform());
        // Shifts only the collider; the body stays at `at`. The tolerance cases depend on this gap
        // between the two.
        shape->GetTransform().SetLocalPosition(offset);
        shape->SetLayer(layer);
        shape->AddComponent<engine::SphereCollider>()->SetRadius(0.15f);
        // The collider's transform is returned, not the root's, because that is what the fish
        // reports as its target.
        return &shape->GetTransform();
    }

    /// The resolver runs for one frame with the fish held in place.
    void Resolve() {
        resolver->SetEnabled(true);
        // Cleared just before the frame, so that leftover motion does not change the distances
        // being tested.
        f.body->SetVelocity(Vector3::Zero());
        Frame();
    }

    Water* water;
    FishParts f;
    engine::GameObject* head;
    FishTargetResolver* resolver;
};

TEST_F(FishTargetResolverTest, TheNearestPreyInSightIsTaken) {
    // The farther prey is made first, so taking the first one found would fail the test.
    Prey("Far", {2.5f, 0, 0});
    engine::Transform* nearer = Prey("Near", {0, 2, 0});
    Resolve();
    EXPECT_EQ(f.fish->Target(), nearer);
    EXPECT_TRUE(f.fish->IsChasing());
}

// `at` places the prey's body, `colliderOffset` moves its collider away from it, and `taken` tells
// whether the fish should end up with it as target.
struct SightCase : engine::NamedCase {
    Vector3 at;
    int layer;
    Vector3 colliderOffset;
    bool wall;
    bool headForward;
    bool taken;
};

class FishSightTest : public FishTargetResolverTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(FishSightTest, PreyIsTakenOnlyOnItsLayerInReachOfTheFishAndInSight) {
    const SightCase& c = GetParam();
    if (c.headForward) head->GetTransform().SetLocalPosition({1, 0, 0});
    // Spans x from 0.9 to 1.1, squarely between the fish at 0 and the prey at 2.
    if (c.wall) Box("Wall", {1, 0, 0}, {0.2f, 2, 1});
    engine::Transform* prey = Prey("Prey", c.at, c.layer, c.colliderOffset);
    Resolve();
    EXPECT_EQ(f.fish->Target(), c.taken ? prey : nullptr);
}

// At 3.3 even the prey's near edge, 0.15 closer, is 3.15 away and outside the scan radius of 3.
// The two tolerance cases put the collider 0.15 and 0.25 above the body, one on either side of the
// allowed gap.
INSTANTIATE_TEST_SUITE_P(
    Cases, FishSightTest,
    ::testing::Values(SightCase{{"InClearSight"}, {2, 0, 0}, 16, {}, false, false, true},
                      SightCase{{"OnAnotherLayer"}, {2, 0, 0}, 0, {}, false, false, false},
                      SightCase{{"BeyondTheScanRadius"}, {3.3f, 0, 0}, 16, {}, false, false, false},
                      SightCase{{"InTheSensesReachButNotTheFishs"}, {3.3f, 0, 0}, 16, {}, false, true, false},
                      SightCase{{"BehindAWall"}, {2, 0, 0}, 16, {}, true, false, false},
                      SightCase{{"ItsBodyWithinTheTolerance"}, {2, 0, 0}, 16, {0, 0.15f, 0}, false, false, true},
                      SightCase{{"ItsBodyBeyondTheTolerance"}, {2, 0, 0}, 16, {0, 0.25f, 0}, false, false, false}),
    engine::CaseName());

TEST_F(FishTargetResolverTest, PreyInJumpDistanceIsAttackedAndTheEyesFollowIt) {
    engine::GameObject* eyes = engine::GameObject::Create("Eyes", &f.fish->GetTransform());
    engine::GameObject* moving = engine::GameObject::Create("Moving", &eyes->GetTransform());
    engine::GameObject* resting = engine::GameObject::Create("Resting", &eyes->GetTransform());
    auto* eye = AddConfigured<FishEye>(eyes, [&](FishEye& e) {
        SetField(e, "_eyeMove", std::vector<engine::Ref<engine::Transform>>{&moving->GetTransform()});
        SetField(e, "_eyeStatic", std::vector<engine::Ref<engine::GameObject>>{resting});
    });
    // `MakeFish` gives the fish no eye, so it is connected here, before the resolver first runs.
    SetField(*f.fish, "_eye", eye);
    // At 0.4 the prey is inside both the scan radius of 3 and the jump distance of 0.5.
    engine::Transform* prey = Prey("Prey", {0.4f, 0, 0});
    Resolve();
    ASSERT_EQ(f.fish->Target(), prey);
    EXPECT_FALSE(f.fish->Jumped()) << "the scan only takes the target";
    Frame();
    EXPECT_TRUE(f.fish->Jumped());
    EXPECT_EQ(eye->Target(), prey);
    EXPECT_TRUE(moving->ActiveSelf());
    EXPECT_FALSE(resting->ActiveSelf());
    // The prey lies along positive x from the fish, so an eye that looks at it has its forward
    // axis there.
    EXPECT_NEAR(moving->GetTransform().Forward().x, 1, 1e-3f);
}

TEST_F(FishTargetResolverTest, AFedFishsResolverDoesNothing) {
    f.fish->CatchPrey();
    // The same place that leads to an attack in the test above, so the missing target here comes
    // from the fish being fed.
    Prey("Prey", {0.4f, 0, 0});
    resolver->SetEnabled(true);
    // A whole second and not one frame, since an attack would follow the choice of target only a
    // frame later.
    Seconds(1);
    EXPECT_EQ(f.fish->Target(), nullptr);
    EXPECT_FALSE(f.fish->Jumped());
}

}  // namespace
}  // namespace FishTest
