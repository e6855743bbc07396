/*
 * Checks how racks lock to an axis and how shelves snap into place. The rack tests start and end
 * drags and compare body constraints, first on a rack built in code and then on instantiated
 * templates, where a catcher is also pulled with the pointer. The shelf tests put a shelf near its
 * snap place or angle, run frames of 0.01 s and read its speed, its lock state and the number of
 * snap effects in the scene. Shelf actions are collected in a log shared through the fixture, so
 * that repeated events show up as extra entries.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "game/mechanisms/GameSceneShelfMove.h"
#include "game/mechanisms/GameSceneShelfRotate.h"
#include "game/mechanisms/RackAndPinion.h"
#include "game/mechanisms/input/GameSceneCatcher.h"
#include "tests/game/mechanisms/input/AttachScene.h"
#include "tests/support/CaseName.h"

namespace InputTest {
namespace {

using engine::RigidbodyConstraints;
using engine::Vector3;

// Leaves movement along x and y free and blocks depth and every rotation. The expected resting
// constraints are built by adding to this value.
constexpr RigidbodyConstraints Plane = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation;

struct AxisCase : engine::NamedCase {
    AxisType axis;
    // What both the rack and the carried body must have once the drag has ended.
    RigidbodyConstraints atRest;
};

class RackAxisTest : public AttachScene, public ::testing::WithParamInterface<AxisCase> {};

// The rack and the bodies it carries share its constraints: the plane while dragged, the axis
// at rest (the drag's plane stays for z and both axes).
TEST_P(RackAxisTest, TheRackAndWhatItCarriesLockToTheAxisAtRest) {
    const AxisCase& c = GetParam();
    engine::GameObject* object = Box("rack", {0, 0, 0}, {3, 0.4f, 0.4f});
    engine::Rigidbody* body = LevelBody(object);
    engine::Rigidbody* carried = LevelBody(Box("carried", {0, 1, 0}));
    auto* rack = AddConfigured<RackAndPinion>(object, [&](RackAndPinion& r) {
        SetField(r, "_rigidbody", body);
        SetField(r, "_gearType", GearType::Draggable);
        SetField(r, "_axisType", c.axis);
        // Listing a body here is what makes it follow the rack's constraints; nothing else in this
        // set-up links the two.
        SetField(r, "_catchMechanisms", std::vector<engine::Ref<engine::Rigidbody>>{carried});
    });
    ASSERT_TRUE(rack->TryStartDrag());
    EXPECT_EQ(body->Constraints(), Plane);
    EXPECT_EQ(carried->Constraints(), Plane);
    // Set while the drag is still on, so that the zero velocity checked below can only come from
    // ending it.
    body->SetVelocity({1, 1, 0});
    rack->TryEndDrag();
    EXPECT_EQ(body->Constraints(), c.atRest);
    EXPECT_EQ(carried->Constraints(), c.atRest);
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
}

// Moving along one axis means freezing the other: X adds a freeze of y, and Y adds a freeze of x.
// Z and XY add nothing, so for them the constraints are the same during and after a drag.
INSTANTIATE_TEST_SUITE_P(Axes, RackAxisTest,
                         ::testing::Values(AxisCase{{"X"}, AxisType::X, Plane | RigidbodyConstraints::FreezePositionY},
                                           AxisCase{{"Y"}, AxisType::Y, Plane | RigidbodyConstraints::FreezePositionX},
                                           AxisCase{{"Z"}, AxisType::Z, Plane}, AxisCase{{"XY"}, AxisType::XY, Plane}),
                         engine::CaseName());

struct ClawRackCase : engine::NamedCase {
    const char* Template;
    // The single expectation behind every check in the test: the catcher's enable flag, the rack's
    // answer to a drag, its look, and whether pulling moves it.
    bool Draggable;
};

class ClawRackTest : public AttachScene, public ::testing::WithParamInterface<ClawRackCase> {};

// The set-up written by the authoring tool: a rack's catchers drag only when it does, and its
// look and constraints follow its flag and axis.
TEST_P(ClawRackTest, ACatcherOnARackDragsOnlyWhenTheRackDoes) {
    engine::GameObject* root = engine::Instantiate(std::string("Worm/Prefabs/Mechanisms/") + GetParam().Template);
    ASSERT_NE(root, nullptr);
    // Gives the new components a frame to start before their state is read.
    Frame();
    auto* rack = engine::FindObjectOfType<RackAndPinion>();
    auto* catcher = engine::FindObjectOfType<GameSceneCatcher>();
    ASSERT_NE(rack, nullptr);
    ASSERT_NE(catcher, nullptr);
    EXPECT_EQ(catcher->Drag()->IsEnable, GetParam().Draggable);
    EXPECT_EQ(rack->TryStartDrag(), GetParam().Draggable);
    // A drag that began has to be ended first, because the constraints checked next are those at
    // rest. A refused drag has nothing to end.
    if (GetParam().Draggable) rack->TryEndDrag();
    EXPECT_EQ(rack->GetRigidBody()->Constraints(), Plane | RigidbodyConstraints::FreezePositionX) << "along y only";
    const engine::Material* look = rack->Render()->SharedMaterial();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->color.r > 0.5f, GetParam().Draggable) << "the draggable look is the lighter one";
    // Pulled at, a fixed rack's catcher stays where it hangs.
    const Vector3 start = catcher->GetTransform().Position();
    Press(start);
    MoveTo(start + Vector3{0, -1.5f, 0});
    Frame(30);
    Release();
    // The pointer pulls 1.5 units down, along the axis the rack leaves free. A shift above 0.2
    // counts as having moved, so slight swinging of a fixed rack's catcher does not.
    EXPECT_EQ((catcher->GetTransform().Position() - start).Magnitude() > 0.2f, GetParam().Draggable);
}

INSTANTIATE_TEST_SUITE_P(Racks, ClawRackTest,
                         ::testing::Values(ClawRackCase{{"Draggable"}, "RackWithClaw", true},
                                           ClawRackCase{{"Fixed"}, "RackFixedWithClaw", false}),
                         engine::CaseName());

class ShelvesTest : public AttachScene {
protected:
    // An object with nothing but a name is enough as a snap effect. Its instances are called
    // "Snap(Clone)", the name that Snaps counts.
    ShelvesTest() { engine::Assets::Mount("Test/Shelves/Snap", R"({"objects": [{"id": 1, "name": "Snap"}]})"); }
    // The magnet is the place the shelf is drawn to, the zone is the distance within which the
    // pull works, and the power sets how strong it is. The call also stores the body in shelfBody,
    // so a test that made a second shelf would lose its handle on the first.
    GameSceneShelfMove* MoveShelf(Vector3 magnet, float zone = 5, float power = 50) {
        engine::GameObject* object = Box("shelf", {0, 0, 0});
        shelfBody = LevelBody(object);
        auto* shelf = AddConfigured<GameSceneShelfMove>(object, [&](GameSceneShelfMove& s) {
            SetField(s, "_bodyRigid", shelfBody);
            SetField(s, "_magnetMoveVector", magnet);
            SetField(s, "_magnetMinimalDistanceMove", zone);
            SetField(s, "_magnetMovePower", power);
            SetField(s, "_attachParticle", engine::TemplateRef{"Test/Shelves/Snap"});
        });
        shelf->OnAction.AddListener([this] { log.push_back("action"); });
        return shelf;
    }
    /// A shelf turning about its body, 100 degrees a second onto its snap angle, with a hook
    /// beside its handle.
    struct Turning {
        engine::GameObject* object;
        engine::Rigidbody* body;
        AttachPlaceV2* handle;
        GameSceneShelfRotate* shelf;
        Hook hook;
    };
    // One body serves as both the shelf's own and the attached one, so the shelf turns about
    // itself. The snap angle is left at its default, which the tests expect to be 30 degrees. The
    // frame before returning lets the components start before a test attaches or turns anything.
    Turning TurningShelf() {
        engine::GameObject* object = Box("turning shelf", {0, 0, 0}, {3, 0.3f, 0.3f});
        engine::Rigidbody* body = LevelBody(object);
        AttachPlaceV2* handle = MakePlace("shelf handle", {1.5f, 0, 0});
        auto* shelf = AddConfigured<GameSceneShelfRotate>(object, [&](GameSceneShelfRotate& s) {
            SetField(s, "_bodyRigid", body);
            SetField(s, "_attachRigid", body);
            SetField(s, "_attachPlace", handle);
            SetField(s, "_magnetMovePower", 100.0f);
        });
        Hook hook = MakeHook("hook", {1.5f, 0, 0});
        Frame();
        return {object, body, handle, shelf, hook};
    }
    // Handle and hook are separate objects from the shelf, so destroying the shelf alone would
    // leave them lying in the way of the next pass of a loop.
    void Remove(const Turning& turning) {
        engine::Destroy(turning.object);
        engine::Destroy(&turning.handle->GetGameObject());
        engine::Destroy(turning.hook.object);
        Frame();
    }
    size_t Snaps() const {
        size_t count = 0;
        // Walks the transforms because an effect instance is known by its name alone; each match
        // adds 1.
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
            count += t->GetGameObject().Name() == "Snap(Clone)";
        return count;
    }
    engine::Rigidbody* shelfBody = nullptr;
};

TEST_F(ShelvesTest, AMovingShelfIsPulledOnlyInsideItsSnapZoneFasterTheFartherItIs) {
    MoveShelf({10, 0, 0});
    Frame();
    struct Case {
        float x, speed;
    };
    // 5 from the snap place at 10 is the zone's edge: not pulled.
    for (const Case& c : {Case{5, 0}, Case{6, 1000}, Case{8, 500}}) {
        // The body is placed by hand and its velocity cleared, so the speed read after one frame
        // owes nothing to the case before. At x = 6 the distance is 4, giving 4 x 25 x 10 = 1000;
        // at x = 8 it is 2, giving 500.
        shelfBody->GetTransform().SetPosition({c.x, 0, 0});
        shelfBody->SetVelocity({});
        Frame();
        // The default pull: 25 per unit of distance, times the pull factor of 10 after entry.
        EXPECT_NEAR(shelfBody->Velocity().x, c.speed, 2) << c.x;
    }
}

TEST_F(ShelvesTest, EnteringAZoneActsOnceAndArrivingTwiceWithoutLeavingSnapsOnce) {
    // A gentle magnet, so that the pull settles within the fixed step.
    GameSceneShelfMove* shelf = MoveShelf({3, 0, 0}, 1, 2);
    Frame();
    // Half a unit from the snap place at 3, so inside the zone of 1.
    shelfBody->GetTransform().SetPosition({2.5f, 0, 0});
    Frame(60);
    EXPECT_TRUE(shelf->IsLocked());
    EXPECT_EQ(log, std::vector<std::string>{"action"});
    EXPECT_EQ(Snaps(), 1u);
    // A nudge of 0.05 still counts as being in place, so settling again brings no second effect.
    shelfBody->GetTransform().SetPosition({2.95f, 0, 0});
    Frame(60);
    EXPECT_EQ(Snaps(), 1u);
    // At 0.5 away the shelf has left its place but not its zone. Arriving again therefore snaps a
    // second time, while the zone action, which belongs to entering, stays at one.
    shelfBody->GetTransform().SetPosition({2.5f, 0, 0});
    Frame(60);
    EXPECT_EQ(Snaps(), 2u);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ShelvesTest, ARotatingShelfSnapsOnlyWithSomethingOnItsHandle) {
    for (bool attached : {false, true}) {
        // The names bind by position, so they must follow the field order of Turning, as must the
        // braces handed to Remove below.
        auto [object, body, handle, shelf, hook] = TurningShelf();
        if (attached) {
            ASSERT_TRUE(handle->Attach(hook.attacher, true));
        }
        // Kinematic, so that physics does not swing the body and a change of angle can be put down
        // to the shelf itself.
        body->SetIsKinematic(true);
        object->GetTransform().SetEulerAngles({0, 0, 20});
        Frame(60);
        EXPECT_EQ(shelf->IsLocked(), attached);
        const float z = object->GetTransform().EulerAngles().z;
        // With the hook attached, the 10 degrees from 20 to 30 take a tenth of a second, well
        // within the 60 frames. Without it the angle stays as set.
        EXPECT_NEAR(z, attached ? 30 : 20, 0.5f);
        Remove({object, body, handle, shelf, hook});
    }
}

// Turned short of the snap angle or past it, the shelf turns onto it at its pace (10 degrees at
// 100 a second: a tenth of a second), rather than jumping there or never arriving.
TEST_F(ShelvesTest, ARotatingShelfTurnedEitherSideOfItsSnapAngleTurnsOntoItAtItsPace) {
    for (float turned : {20.0f, 40.0f}) {
        auto [object, body, handle, shelf, hook] = TurningShelf();
        ASSERT_TRUE(handle->Attach(hook.attacher, true));
        body->SetIsKinematic(true);
        object->GetTransform().SetEulerAngles({0, 0, turned});
        // Six frames are 0.06 s, or about 6 of the 10 degrees. That is far enough from both ends
        // to tell a steady turn from a jump and from standing still.
        Frame(6);
        EXPECT_TRUE(shelf->IsLocked()) << turned;
        const float halfway = object->GetTransform().EulerAngles().z;
        EXPECT_GT(std::abs(halfway - turned), 1) << turned << ": under way";
        EXPECT_GT(std::abs(halfway - 30), 1) << turned << ": not there yet";
        Frame(20);
        EXPECT_NEAR(object->GetTransform().EulerAngles().z, 30, 0.5f) << turned;
        Remove({object, body, handle, shelf, hook});
    }
}

}  // namespace
}  // namespace InputTest
