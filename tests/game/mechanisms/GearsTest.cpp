/*
 * Drives gears through their managers and reads the result from the physics bodies and the audio
 * manager. Place builds a gear, its manager and two boolean signals; a test then fires a signal or
 * drags the gear, advances frames and checks angular velocity, body flags and sound. The sound
 * track and the gear count are static on GearManager, so gears placed by one test share them. The
 * body follows a signal on a later frame, which is why a Frame call stands between the signal and
 * the velocity check.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/assets/Assets.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/mechanisms/ExecutableBool.h"
#include "game/mechanisms/Gear.h"
#include "game/mechanisms/GearManager.h"
#include "game/mechanisms/MechanismsManager.h"
#include "game/profile/data/ProviderManager.h"
#include "tests/game/mechanisms/input/InputScene.h"
#include "tests/support/GameEnvironment.h"

namespace InputTest {
namespace {

using engine::Vector3;

constexpr const char* Settings = "Test/Gears/GearSettings";

// Gears as a level places them: a gear manager in front of each, one settings asset for all.
class GearsTest : public InputScene {
protected:
    GearsTest() {
        // Mounted before any gear refers to it by path. The tests expect these numbers back: 3 as
        // the normal turning speed, 0.6 as the slowed one and 2 as the drag modifier.
        engine::Assets::Mount(Settings, R"({"_dragMoveModifier": 2, "_forceMode": 1,
            "_rotationVelocity": [0, 0, 1], "_slowMotionRotationVelocity": [0, 0, 0.5],
            "_maxAngularVelocity": [0, 0, 3], "_maxSlowMotionAngularVelocity": [0, 0, 0.6]})");
        Manager<ProviderManager>::Instance();
        Manager<LocalizationManager>::Instance();
        audio = Manager<AudioManager>::Instance();
    }

    struct Placed {
        Gear* gear;
        engine::Rigidbody* body;
        ExecutableBool* onOff;
        ExecutableBool* direction;
    };
    // The gear goes on the object before its manager because the manager's _currentGear takes the
    // pointer. The two signals sit on an object of their own and are returned, so that a test can
    // fire them without searching the scene.
    Placed Place(const std::string& name, Vector3 at, GearType type, bool clockwise = false) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        engine::Rigidbody* body = LevelBody(object);
        auto* gear = AddConfigured<Gear>(object, [&](Gear& g) {
            SetField(g, "_rigidbody", body);
            SetField(g, "_mechanismSettings", engine::AssetRef<GearSettings>(Settings));
        });
        engine::GameObject* signals = engine::GameObject::Create(name + " signals");
        auto* onOff = signals->AddComponent<ExecutableBool>();
        auto* direction = signals->AddComponent<ExecutableBool>();
        AddConfigured<GearManager>(object, [&](GearManager& m) {
            SetField(m, "_currentGear", gear);
            SetField(m, "_gearType", type);
            SetField(m, "_clockwiseRotation", clockwise);
            SetField(m, "_executable", onOff);
            SetField(m, "_executableRotateDirection", direction);
        });
        return {gear, body, onOff, direction};
    }
    // There may be no track yet, so a missing one counts as silence.
    bool SoundPlaying() const { return GearManager::Track() && GearManager::Track()->IsPlaying(); }

    // As a member it is built before the constructor body runs, so it already exists when the
    // settings are mounted and the managers are created.
    engine::GameEnvironment environment;
    AudioManager* audio = nullptr;
};

TEST_F(GearsTest, ASelfTurningGearHoldsItsAngularVelocityAndTheDirectionSignalFlipsIt) {
    Placed placed = Place("gear", {0, 0, 0}, GearType::Rotatable, true);
    Frame(3);
    EXPECT_TRUE(placed.gear->IsSpinning);
    // Clockwise means a negative turn about z, so the limit of 3 is read as -3. Sending false to
    // the direction signal gives +3 and leaves the gear's type flag alone.
    EXPECT_NEAR(placed.body->AngularVelocity().z, -3, 0.01f);
    placed.direction->Execute(false);
    Frame();
    EXPECT_NEAR(placed.body->AngularVelocity().z, 3, 0.01f);
    EXPECT_TRUE(HasFlag(placed.gear->GetGearType(), GearType::Rotatable));
}

TEST_F(GearsTest, TheOnOffSignalStartsAndStopsTheSpinAndOneSoundServesAllGears) {
    Placed first = Place("first", {-2, 0, 0}, GearType::None);
    Placed second = Place("second", {2, 0, 0}, GearType::None);
    Frame();
    EXPECT_FALSE(SoundPlaying());
    first.onOff->Execute(false);  // not turning: nothing happens
    // No track is registered until a gear really starts to turn.
    EXPECT_TRUE(audio->Tracks().empty());
    first.onOff->Execute(true);
    // Repeating true on a gear that already turns must not count as another start. If starts were
    // counted, three starts against two stops would leave one over, and the sound would still play
    // at the end.
    first.onOff->Execute(true);
    second.onOff->Execute(true);
    Frame();
    EXPECT_TRUE(SoundPlaying());
    EXPECT_EQ(audio->Tracks().size(), 1u);
    first.onOff->Execute(false);
    Frame();
    EXPECT_TRUE(SoundPlaying());
    EXPECT_FLOAT_EQ(first.body->AngularVelocity().z, 0);
    second.onOff->Execute(false);
    Frame();
    EXPECT_FALSE(SoundPlaying());
    // Stopping silences the track but keeps it registered, so the count is still one.
    EXPECT_EQ(audio->Tracks().size(), 1u);
}

TEST_F(GearsTest, TheSharedSoundOutlivesASceneAndIsDroppedWithTheLastGear) {
    Place("old", {0, 0, 0}, GearType::Rotatable);
    Frame();
    ASSERT_TRUE(SoundPlaying());
    // Held across the unload, so that the old track can be asked whether it was destroyed and then
    // compared with its successor.
    const AudioManager::Track before = GearManager::Track();
    world.UnloadAllScenes();
    Frame();
    EXPECT_EQ(GearManager::GearCount(), 0u);
    EXPECT_TRUE(before->IsDestroyed());
    EXPECT_TRUE(audio->Tracks().empty());
    Place("new", {0, 0, 0}, GearType::Rotatable);
    Place("newer", {2, 0, 0}, GearType::Rotatable);
    Frame();
    EXPECT_TRUE(SoundPlaying());
    // A new scene must get a fresh track rather than the destroyed one, and two gears still share
    // it.
    EXPECT_NE(GearManager::Track(), before);
    EXPECT_EQ(audio->Tracks().size(), 1u);
}

TEST_F(GearsTest, WhileOneMechanismIsDraggedTurningGearsSlowAndFixedOnesFreeze) {
    Placed dragged = Place("dragged", {0, 3, 0}, GearType::Draggable);
    Placed turning = Place("turning", {-2, 0, 0}, GearType::Rotatable);
    Placed fixed = Place("fixed", {2, 0, 0}, GearType::None);
    engine::GameObject::Create("mechanisms")->AddComponent<MechanismsManager>();
    Frame(2);
    // A gear of type None refuses the drag, so the slowdown checked below comes from the draggable
    // gear alone.
    EXPECT_FALSE(fixed.gear->TryStartDrag());
    ASSERT_TRUE(dragged.gear->TryStartDrag());
    Frame(2);
    // The slowed limit is 0.6, a fifth of the normal 3. The turning gear stays non-kinematic
    // because it still spins under physics, while the fixed one becomes kinematic until the drag
    // ends.
    EXPECT_NEAR(turning.body->AngularVelocity().z, 0.6f, 0.01f);
    EXPECT_FALSE(turning.body->IsKinematic());
    EXPECT_TRUE(fixed.body->IsKinematic());
    EXPECT_FALSE(dragged.body->IsKinematic());
    dragged.gear->TryEndDrag();
    Frame(2);
    EXPECT_NEAR(turning.body->AngularVelocity().z, 3, 0.01f);
    EXPECT_FALSE(fixed.body->IsKinematic());
    EXPECT_FLOAT_EQ(dragged.gear->GetDraggableModifier(), 2);
}

TEST_F(GearsTest, ADroppedGearCannotBePushedButStillTurns) {
    Placed placed = Place("gear", {0, 0, 0}, GearType::Draggable);
    Frame();
    ASSERT_TRUE(placed.gear->TryStartDrag());
    placed.gear->TryEndDrag();
    // VelocityChange ignores mass. At 50 units a second the body would travel about 2.5 units
    // along x and y in five frames of 0.01 s, so the exact zero position below shows that its
    // movement is locked, while the torque about z still gets through.
    placed.body->AddForce({50, 50, 0}, engine::ForceMode::VelocityChange);
    placed.body->AddTorque({0, 0, 5}, engine::ForceMode::VelocityChange);
    Frame(5);
    EXPECT_EQ(placed.body->GetTransform().Position(), Vector3::Zero());
    EXPECT_GT(std::abs(placed.body->AngularVelocity().z), 0.1f);
}

}  // namespace
}  // namespace InputTest
