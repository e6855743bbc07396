/*
 * Checks how waters, pockets and kick zones act on a fish, and when the fish view changes state.
 * The tests place a fish relative to one or two waters and read back which water it belongs to,
 * since that decides whether a pocket keeps or frees it. A pocket is wired by hand: its grip
 * reports attaching and detaching to the holder through listeners, and its drag handler tells the
 * holder when the player picks it up.
 */
#include <gtest/gtest.h>

#include "game/actors/fish/FishBurst.h"
#include "game/actors/fish/FishView.h"
#include "game/actors/fish/FishWaterPocket.h"
#include "tests/game/actors/fish/FishScene.h"

namespace FishTest {
namespace {

class WaterTest : public FishScene {};

TEST_F(WaterTest, TheHeightScalesTheWaterBodyAndTheContainerIsCounterScaled) {
    Water* water = MakeWater("Pond", {0, 0, 0}, 4, 2);
    Frame();
    engine::Transform* body = water->WaterTransform();
    engine::Transform* container = body->GetChild(0);
    EXPECT_EQ(body->LocalScale(), Vector3(4, 2, 1));
    // The container divides out the height of its parent: 1 / 2 gives 0.5. At height 0.5 the same
    // sum would give 2 and is capped at 1, and height 0 gives 1 as well instead of a division by
    // zero.
    EXPECT_EQ(container->LocalScale(), Vector3(1, 0.5f, 1));
    water->SetWaterHeight(0.5f);
    EXPECT_EQ(body->LocalScale(), Vector3(4, 0.5f, 1));
    EXPECT_EQ(container->LocalScale(), Vector3(1, 1, 1)) << "never grown beyond 1";
    water->SetWaterHeight(0);
    EXPECT_EQ(body->LocalScale().y, 0);
    EXPECT_EQ(container->LocalScale(), Vector3(1, 1, 1));
}

TEST_F(WaterTest, AFishLeavingOneOfTwoOverlappingWatersSwimsOnInTheOther) {
    Water* left = MakeWater("Left", {-2, 0, 0}, 4, 2);
    Water* right = MakeWater("Right", {1, 0, 0}, 4, 2);
    FishParts f = MakeFish("Fish", {-2, 1, 0});
    Frame(2);
    ASSERT_EQ(f.fish->GetWater(), left);
    // Four wide and centred at x -2 and 1, the waters meet between x -1 and 0. The fish belongs to
    // one water at a time, so entering the right one takes it off the left one's count.
    Teleport(f, {0, 1, 0});  // in both
    EXPECT_EQ(f.fish->GetWater(), right) << "the water entered last";
    EXPECT_EQ(left->FishCount(), 0);
    Teleport(f, {2, 1, 0});
    EXPECT_EQ(f.fish->GetWater(), right);
    // Jumps from the right water straight into the left one, so entering one and leaving the other
    // happen together. The exit must not clear the water just entered.
    Teleport(f, {-3, 1, 0});
    EXPECT_EQ(f.fish->GetWater(), left);
    EXPECT_EQ(right->FishCount(), 0);
    Teleport(f, {-3, 5, 0});
    EXPECT_EQ(f.fish->GetWater(), nullptr);
    EXPECT_EQ(left->FishCount(), 0);
}

TEST_F(WaterTest, APocketKeepsItsFishOutOfWaterAndLetsItGoInWater) {
    Water* water = MakeWater("Pond", {0, -3, 0}, 4, 2);
    FishParts f = MakeFish("Fish", {0, 1, 0});
    engine::GameObject* pocket = Box("Pocket", {0, 1.5f, 0}, {0.5f, 0.2f, 0.5f});
    engine::Rigidbody* body = LevelBody(pocket);
    Interaction* sensor = SensorChild(pocket, 0.4f);
    auto* grip = AddConfigured<AttacherV2>(pocket, [&](AttacherV2& a) {
        SetField(a, "_interaction", sensor);
        SetField(a, "_rigid", body);
        SetField(a, "_attachPoint", body);
    });
    auto* drag = AddConfigured<DragHandlerV2>(pocket, [&](DragHandlerV2& h) { SetField(h, "_rigid", body); });
    auto* holder = AddConfigured<FishWaterPocket>(pocket, [&](FishWaterPocket& p) {
        SetField(p, "_catcher", grip);
        SetField(p, "_rigid", body);
        SetField(p, "_mouseDragger", drag);
        SetField(p, "_controlType", FishWaterPocket::ControlType::Mouse);
    });
    // The holder learns of a catch or release through these two events. Without them it would not
    // know that the grip took the fish.
    grip->OnAttachEvent.AddListener([holder] { holder->OnCatch(); });
    grip->OnDeAttachEvent.AddListener([holder] { holder->OnDeCatch(); });
    Frame(2);
    ASSERT_TRUE(drag->TryStartDrag());
    EXPECT_TRUE(holder->IsAttachedPocket());
    // A drag of 50 damps the pocket while it is carried; letting go brings it down to 0.1.
    EXPECT_EQ(body->Drag(), 50);
    Frame(12);  // at most every 0.1 s the grip looks for places in reach
    ASSERT_TRUE(holder->IsCatchPocket());
    EXPECT_TRUE(f.fish->IsHeld());
    drag->TryEndDrag();
    EXPECT_FALSE(holder->IsAttachedPocket());
    EXPECT_NEAR(body->Drag(), 0.1f, 1e-6f);
    Frame(5);
    EXPECT_TRUE(grip->IsAttached()) << "put down out of water, the fish stays in the pocket";
    // Pocket and fish move together and keep their gap of 0.5, as at the start, so that the link
    // between them is not torn and the release comes from the water.
    body->SetPosition({0, -1.5f, 0});
    f.body->SetPosition({0, -2, 0});
    Frame(3);
    ASSERT_EQ(f.fish->GetWater(), water);
    EXPECT_FALSE(grip->IsAttached()) << "in water the fish swims free";
    EXPECT_FALSE(holder->IsCatchPocket());
}

TEST_F(WaterTest, AKickZoneThrowsAFishInsideAtMostOncePerCoolDown) {
    MakeWater("Pond", {0, -3, 0}, 6, 3);
    FishParts f = MakeFish("Fish", {2, -2, 0});
    engine::GameObject* zone = engine::GameObject::Create("Kick");
    zone->GetTransform().SetPosition({0, -2, 0});
    Interaction* sensor = SensorChild(zone, 0.6f);
    auto* kick = AddConfigured<FishBurst>(zone, [&](FishBurst& b) {
        SetField(b, "_interaction", sensor);
        SetField(b, "_power", 200.0f);
        SetField(b, "_coolDown", 0.5f);
    });
    // The fish waits at x 2, outside the sensor of radius 0.6, so no kick is spent before the
    // count begins.
    Frame(2);
    f.fish->Stop();  // no steering: only the kicks move it
    Teleport(f, {0, -2, 0});
    ASSERT_EQ(kick->Inside(), f.fish);
    int kicks = 0;
    for (int i = 0; i < 100; ++i) {
        // Place and speed are reset before each frame. The fish therefore never leaves the zone,
        // and an upward speed above 1 can only come from a kick in that same frame.
        f.body->SetPosition({0, -2, 0});
        f.body->SetVelocity(Vector3::Zero());
        Frame();
        if (f.body->Velocity().y > 1) ++kicks;
    }
    EXPECT_EQ(kicks, 2) << "one at once and one after 0.5 s of the 1 s";
    Teleport(f, {2.5f, -2, 0});
    EXPECT_EQ(kick->Inside(), nullptr);
}

TEST_F(WaterTest, TheViewTurnsToCatchingAfterItsBreak) {
    auto* view = AddConfigured<FishView>(engine::GameObject::Create("View"),
                                         [](FishView& v) { SetField(v, "_catchingBreakTime", 0.5f); });
    // The checks at 0.45 s and 0.55 s bracket the break of 0.5 s.
    Seconds(0.45f);
    EXPECT_EQ(view->State(), FishState::Patrol);
    Seconds(0.1f);
    EXPECT_EQ(view->State(), FishState::Catching);
}

}  // namespace
}  // namespace FishTest
