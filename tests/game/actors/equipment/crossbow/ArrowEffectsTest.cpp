#include <gtest/gtest.h>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/actors/IPushable.h"
#include "game/actors/equipment/crossbow/ArrowEffectAttach.h"
#include "game/actors/equipment/crossbow/ArrowEffectAttachMulti.h"
#include "game/actors/equipment/crossbow/ArrowEffectElectrical.h"
#include "game/actors/worm/GameSceneWormPart.h"
#include "game/core/audio/AudioManager.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "game/mechanisms/input/Interaction.h"
#include "tests/game/actors/equipment/crossbow/CrossbowScene.h"
#include "tests/support/CaseName.h"

namespace CrossbowTest {
namespace {

struct Bounce : engine::NamedCase {
    /// The arrow's aim about z and the mirror's turn.
    float Aim;
    float MirrorTurn;
    Vector3 MirrorAt;
    bool Mirror;
    Vector3 Expected;
};

class ArrowRicochetTest : public CrossbowScene, public ::testing::WithParamInterface<Bounce> {};

// The arrow meets a wall: off a mirror it leaves along r = d - 2 (d·n) n, turned to fly on
// along it; a plain wall is no mirror to the ricochet.
TEST_P(ArrowRicochetTest, LeavesAMirrorAlongTheReflection) {
    Build();
    int reflections = 0;
    ricochet->Reflected.AddListener([&] { ++reflections; });
    rotator->GetTransform().SetRotation(engine::Quaternion::Euler({0, 0, GetParam().Aim}));
    Wall("Wall", GetParam().MirrorAt, {3, 0.2f, 1}, GetParam().MirrorTurn, GetParam().Mirror);
    Frame();
    crossbow->StartFire();
    FrameUntil([&] { return reflections > 0; }, 60);
    EXPECT_EQ(reflections, GetParam().Mirror ? 1 : 0);
    if (!GetParam().Mirror) return;
    Frame(2);
    const Vector3 flying = arrowBody->Velocity().Normalized();
    EXPECT_NEAR(flying.x, GetParam().Expected.x, 1e-3f);
    EXPECT_NEAR(flying.y, GetParam().Expected.y, 1e-3f);
    EXPECT_NEAR(arrow->GetTransform().Up().x, GetParam().Expected.x, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Mirrors, ArrowRicochetTest,
                         ::testing::Values(Bounce{{"StraightBack"}, 0, 0, {0, 2, 0}, true, {0, -1, 0}},
                                           // Up at a mirror turned 45 degrees: off to the right.
                                           Bounce{{"Turned45"}, 0, 45, {0, 2, 0}, true, {1, 0, 0}},
                                           // Up and right (aim -45 turns the up axis toward +x) off a ceiling.
                                           Bounce{{"Glancing"}, -45, 0, {1.6f, 2, 0}, true, {0.70711f, -0.70711f, 0}},
                                           Bounce{{"PlainWall"}, 0, 0, {0, 2, 0}, false, {}}),
                         engine::CaseName());

// A second mirror inside the delay after a reflection is not taken.
TEST_F(CrossbowScene, NoSecondReflectionInsideTheDelay) {
    Build();
    int reflections = 0;
    ricochet->Reflected.AddListener([&] { ++reflections; });
    Wall("Ceiling", {0, 2, 0}, {3, 0.2f, 1});
    Frame();
    crossbow->StartFire();
    ASSERT_TRUE(FrameUntil([&] { return reflections == 1; }, 60));
    EXPECT_TRUE(ricochet->ReflectDelayIsActive());
    Wall("Floor", arrow->GetTransform().Position() + Vector3(0, -0.25f, 0), {3, 0.1f, 1});
    Frame(3);
    EXPECT_EQ(reflections, 1);
}

/// Records the pushes it takes.
class Pushed : public engine::Behaviour, public IPushable {
public:
    void Push(engine::Vector3 force) override { pushes.push_back(force); }
    std::vector<engine::Vector3> pushes;
};

class ArrowEffectTest : public CrossbowScene {
protected:
    /// A sensor standing for `owner` (none when null).
    Interaction* Sensor(const std::string& name, engine::GameObject* owner) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* sensor = object->AddComponent<Interaction>();
        sensor->SetOwner(owner);
        return sensor;
    }
};

// The shock knocks off the first `_maxPushed` pushables it touches with the effect's position
// jittered by -2..1 on each axis times the push power, then says so once and ignores the rest
// until it is armed again.
TEST_F(ArrowEffectTest, TheShockPushesItsCountOfPushablesByThePositionFormula) {
    engine::Random::Seed(11);
    engine::GameObject* effectObject = engine::GameObject::Create("Shock");
    effectObject->GetTransform().SetPosition({3, -2, 0.5f});
    Interaction* own = Sensor("OwnSensor", effectObject);
    auto* shock = AddConfigured<ArrowEffectElectrical>(effectObject, [&](ArrowEffectElectrical& e) {
        SetField(e, "_interaction", own);
        SetField(e, "_pushPower", 100.0f);
        SetField(e, "_maxPushed", 3);
    });
    int all = 0;
    shock->_onPushedAllEvent.AddListener([&] { ++all; });
    Frame();
    std::vector<Pushed*> mites;
    std::vector<Interaction*> sensors;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* mite = engine::GameObject::Create("Mite" + std::to_string(i));
        mites.push_back(mite->AddComponent<Pushed>());
        sensors.push_back(Sensor("MiteSensor" + std::to_string(i), mite));
    }
    own->OnCollisionEnterEvent.Invoke(sensors[0]);
    EXPECT_TRUE(mites[0]->pushes.empty());  // not armed before the shot
    shock->Activate();
    own->OnCollisionEnterEvent.Invoke(Sensor("Ownerless", nullptr));
    own->OnCollisionEnterEvent.Invoke(Sensor("Plain", engine::GameObject::Create("Plain")));
    EXPECT_EQ(shock->PushesLeft(), 3);
    for (Interaction* sensor : sensors) own->OnCollisionEnterEvent.Invoke(sensor);
    EXPECT_EQ(all, 1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(mites[static_cast<size_t>(i)]->pushes.size(), 1u);
        const Vector3 force = mites[static_cast<size_t>(i)]->pushes[0];
        for (int axis = 0; axis < 3; ++axis) {
            const float jitter = force[axis] / 100.0f - effectObject->GetTransform().Position()[axis];
            EXPECT_NEAR(jitter, std::round(jitter), 1e-4f);
            EXPECT_GE(jitter, -2.0f - 1e-4f);
            EXPECT_LE(jitter, 1.0f + 1e-4f);
        }
    }
    EXPECT_TRUE(mites[3]->pushes.empty());
    shock->Activate();
    own->OnCollisionEnterEvent.Invoke(sensors[3]);
    EXPECT_EQ(mites[3]->pushes.size(), 1u);
}

class ArrowGripTest : public ArrowEffectTest {
protected:
    /// A place of kind 6 with its own sensor, holding on at its own object.
    AttachPlaceV2* Place(const std::string& name, Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        auto* body = LevelBody(object);
        Interaction* sensor = Sensor(name + "Sensor", object);
        return AddConfigured<AttachPlaceV2>(object, [&](AttachPlaceV2& p) {
            SetField(p, "_owner", engine::Ref<engine::GameObject>(object));
            SetField(p, "_attachType", AttachType(6));
            SetField(p, "_rigid", body);
            SetField(p, "_interaction", sensor);
            SetField(p, "_attachPoint", &object->GetTransform());
        });
    }
};

// One grip: armed at the shot it catches, disarmed without a catch it lets go; set never to
// let go, it keeps its catch through the disarming.
TEST_F(ArrowGripTest, TheSingleGripCatchesOnceAndLetsGoUnlessItNeverDoes) {
    engine::GameObject* gripObject = engine::GameObject::Create("Grip");
    auto* body = LevelBody(gripObject);
    auto* attacher = AddConfigured<AttacherV2>(gripObject, [&](AttacherV2& a) {
        SetField(a, "_rigid", body);
        SetField(a, "_attachPoint", body);
    });
    auto* grip =
        AddConfigured<ArrowEffectAttach>(gripObject, [&](ArrowEffectAttach& e) { SetField(e, "_attacher", attacher); });
    AttachPlaceV2* place = Place("Place", {0, 0, 0});
    Frame();
    grip->Activate();
    EXPECT_TRUE(attacher->IsEnable);
    ASSERT_TRUE(attacher->TryAttach(place, true));
    EXPECT_TRUE(grip->HasAttachedObject());
    grip->Deactivate();
    EXPECT_FALSE(grip->HasAttachedObject());
    EXPECT_FALSE(attacher->IsEnable);

    SetField(*grip, "_noRelease", true);
    grip->Activate();
    ASSERT_TRUE(attacher->TryAttach(place, true));
    grip->Deactivate();
    EXPECT_TRUE(grip->HasAttachedObject());
}

// A grip that catches a worm's segment hits with a sound; a catch of anything else is silent.
TEST_F(ArrowGripTest, AGripCatchingAWormSegmentHitsWithASound) {
    engine::AudioSource& sounds = Manager<AudioManager>::Instance()->SoundSource();
    for (bool segment : {false, true}) {
        SCOPED_TRACE(segment ? "a segment" : "a box");
        engine::GameObject* gripObject = engine::GameObject::Create("Grip");
        auto* body = LevelBody(gripObject);
        auto* attacher = AddConfigured<AttacherV2>(gripObject, [&](AttacherV2& a) {
            SetField(a, "_rigid", body);
            SetField(a, "_attachPoint", body);
        });
        auto* grip = AddConfigured<ArrowEffectAttach>(
            gripObject, [&](ArrowEffectAttach& e) { SetField(e, "_attacher", attacher); });
        AttachPlaceV2* place = Place("Place", {0, 0, 0});
        if (segment) place->GetGameObject().AddComponent<GameSceneWormPart>();
        Frame();
        sounds.Stop();
        grip->Activate();
        ASSERT_TRUE(attacher->TryAttach(place, true));
        EXPECT_EQ(sounds.IsPlaying(), segment);
        engine::Destroy(gripObject);
        engine::Destroy(&place->GetGameObject());
        Frame();
    }
}

// Ten grips armed one after another: each catch disarms the catching grip, keeps its catch and
// arms the next free one, until all ten hold something.
TEST_F(ArrowGripTest, TheMultiGripArmsItsTenGripsOneAfterAnother) {
    engine::Assets::Mount("Test/Crossbow/GripContainer", R"({"objects": [{"id": 1, "name": "Grip", "parent": 0,
        "active": true, "layer": 0, "tag": "Untagged", "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0],
        "scale": [1, 1, 1]}, "components": [
        {"type": "Rigidbody", "id": 2, "fields": {"useGravity": false, "constraints": 56}},
        {"type": "AttacherV2", "id": 3, "fields": {"_rigid": {"$ref": 2}, "_attachPoint": {"$ref": 2}}},
        {"type": "ArrowEffectAttachMultiAttachContainer", "id": 4, "fields": {"_attacher": {"$ref": 3}}}]}]})");
    engine::GameObject* arrowObject = engine::GameObject::Create("MultiArrow");
    auto* body = LevelBody(arrowObject);
    auto* multi = AddConfigured<ArrowEffectAttachMulti>(arrowObject, [&](ArrowEffectAttachMulti& e) {
        SetField(e, "_attachContainer", engine::TemplateRef{"Test/Crossbow/GripContainer"});
        SetField(e, "_container", &arrowObject->GetTransform());
        SetField(e, "_connectedRigid", body);
    });
    Frame(2);
    const auto& grips = multi->Attachers();
    ASSERT_EQ(grips.size(), 10u);
    auto armed = [&] {
        std::vector<int> on;
        for (size_t i = 0; i < grips.size(); ++i)
            if (grips[i]->Attacher()->IsEnable) on.push_back(static_cast<int>(i));
        return on;
    };
    EXPECT_EQ(armed(), std::vector<int>{0});
    for (int i = 0; i < 10; ++i) {
        AttachPlaceV2* place = Place("Place" + std::to_string(i), {static_cast<float>(i), 3, 0});
        Frame();
        ASSERT_TRUE(grips[static_cast<size_t>(i)]->Attacher()->TryAttach(place, true)) << i;
        EXPECT_TRUE(grips[static_cast<size_t>(i)]->Attacher()->IsAttached());
        EXPECT_FALSE(place->IsEnable);
        if (i < 9) {
            EXPECT_EQ(armed(), std::vector<int>{i + 1});
        }
    }
    EXPECT_TRUE(armed().empty());
    EXPECT_NE(grips[0]->GetGameObject().GetComponent<engine::CharacterJoint>(), nullptr);
}

}  // namespace
}  // namespace CrossbowTest
