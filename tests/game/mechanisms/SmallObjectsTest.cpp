/*
 * Runs small level mechanisms for a set number of frames and reads back the positions, joints and
 * speeds they produce. Fields a mechanism needs at its start are set through SetField inside
 * AddConfigured; Frame then carries the behaviour on. A frame is a hundredth of a second, so frame
 * counts are also times: 6000 frames are 60 s.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/mechanisms/ExecutableBool.h"
#include "game/mechanisms/Fan.h"
#include "game/mechanisms/GameScenePlatformMoving.h"
#include "game/mechanisms/Pin.h"
#include "game/mechanisms/ReflectColliderBox.h"
#include "tests/game/mechanisms/input/InputScene.h"

namespace InputTest {
namespace {

using engine::Vector3;

class SmallObjectsTest : public InputScene {};

TEST_F(SmallObjectsTest, APlatformIgnoresItsOwnStateAndTurnsBackAtOnceMidMove) {
    engine::GameObject* part = engine::GameObject::Create("part");
    ExecutableBool* signal = engine::GameObject::Create("signal")->AddComponent<ExecutableBool>();
    auto* platform = AddConfigured<GameScenePlatformMoving>(engine::GameObject::Create("platform"), [&](auto& p) {
        SetField(p, "_executable", signal);
        SetField(p, "_moveObject", &part->GetTransform());
        SetField(p, "_activatePosition", Vector3{4, 0, 0});
        SetField(p, "_isActivateOnStart", false);
    });
    EXPECT_EQ(part->GetTransform().LocalPosition(), Vector3::Zero());
    // False is the state the platform already has, so the signal must move nothing: ten frames
    // later the part is still at zero.
    signal->Execute(false);
    Frame(10);
    EXPECT_EQ(part->GetTransform().LocalPosition(), Vector3::Zero());
    signal->Execute(true);
    Frame(50);
    // This is the mark for the turn. It must lie past 1 on the way to 4, so that there is a
    // stretch to come back over.
    const float midway = part->GetTransform().LocalPosition().x;
    EXPECT_GT(midway, 1);
    signal->Execute(false);
    Frame();
    // A single frame has to show the way back: the platform turns from where it is and does not
    // first finish the way out.
    EXPECT_LT(part->GetTransform().LocalPosition().x, midway);
    Frame(110);
    EXPECT_FALSE(platform->IsActivate());
    EXPECT_NEAR(part->GetTransform().LocalPosition().x, 0, 1e-4f);
}

TEST_F(SmallObjectsTest, ABoardHungOnAPinSwingsDownInTheLevelPlaneAboutThePin) {
    const Vector3 pinAt{1, 0.5f, 0};
    engine::GameObject* board = engine::GameObject::Create("board");
    board->GetTransform().SetPosition({2, 0.5f, 0});  // its middle, a unit right of the pin
    board->AddComponent<engine::BoxCollider>()->SetSize({2.4f, 0.3f, 0.6f});
    auto* body = board->AddComponent<engine::Rigidbody>();
    // What stays free is movement along x and y and the turn about z, which is all a swing in the
    // level plane needs.
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ | engine::RigidbodyConstraints::FreezeRotationX |
                         engine::RigidbodyConstraints::FreezeRotationY);
    body->SetAngularDrag(2);
    engine::GameObject* pinObject = engine::GameObject::Create("pin");
    pinObject->GetTransform().SetPosition(pinAt);
    auto* pinBody = pinObject->AddComponent<engine::Rigidbody>();
    AddConfigured<Pin>(pinObject, [&](auto& p) {
        SetField(p, "_rigid", engine::Ref<engine::Rigidbody>(pinBody));
        SetField(p, "_attach", std::vector<engine::Ref<engine::Rigidbody>>{body});
    });
    Frame(240);
    // The hinge is looked for on the attached board, not on the pin's own object.
    auto* hinge = board->GetComponent<engine::HingeJoint>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->Axis(), Vector3(0, 0, 1));
    // The anchor is in the board's local space, so it is taken to world space before it is
    // compared with the pin.
    EXPECT_LT(Vector3::Distance(board->GetTransform().TransformPoint(hinge->Anchor()), pinAt), 0.003f);
    EXPECT_EQ(pinObject->GetTransform().Position(), pinAt);
    // Its middle swung down, still a unit from the pin.
    EXPECT_NEAR(Vector3::Distance(board->GetTransform().Position(), pinAt), 1, 0.005f);
    // With the middle a unit from the pin, a drop of half a unit is a turn of 30 degrees, the same
    // bound as the hinge angle below.
    EXPECT_LT(board->GetTransform().Position().y, pinAt.y - 0.5f);
    EXPECT_GT(std::fabs(hinge->Angle()), 30);
}

TEST_F(SmallObjectsTest, AFanBuildsUpItsPowerThenDropsToAtMostHalf) {
    // The fixed seed makes random draws repeat, so each run sees the same drop.
    engine::Random::Seed(3);
    auto* fan = engine::GameObject::Create("fan")->AddComponent<Fan>();
    Frame(6000);  // 60 s at 5 per second
    EXPECT_NEAR(fan->CurrentPower(), 300, 0.5f);
    Frame(2);
    // Half of 300 is 150; the 0.1 covers two frames of growth at 0.05 each.
    EXPECT_LE(fan->CurrentPower(), 150.1f);
}

TEST_F(SmallObjectsTest, AReflectingBoxSendsBodiesAwayAtOneSpeedWhereverTheyAre) {
    engine::GameObject* box = Box("box", {0, 0, 0}, {4, 4, 1});
    box->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    AddConfigured<ReflectColliderBox>(box, [](ReflectColliderBox& r) { SetField(r, "_reflectPower", 3.0f); });
    // One body starts 0.3 from the box's centre and the other 1.5, on different axes. Both must
    // leave at speed 3, straight away from the centre, so distance sets neither the speed nor its
    // sign.
    engine::Rigidbody* near = LevelBody(Box("near", {0.3f, 0, 0}, {0.2f, 0.2f, 0.2f}));
    engine::Rigidbody* far = LevelBody(Box("far", {0, -1.5f, 0}, {0.2f, 0.2f, 0.2f}));
    Frame(2);
    EXPECT_NEAR(near->Velocity().x, 3, 1e-3f);
    EXPECT_NEAR(far->Velocity().y, -3, 1e-3f);
    EXPECT_EQ(box->Layer(), 24);
}

}  // namespace
}  // namespace InputTest
