/*
 * Builds a working crossbow in the simulated input world, so a test can shoot it with pointer
 * events or by a direct call and then watch it frame by frame. The constructor mounts the link
 * templates and prepares the camera and the event system; `Build` then mounts the chain settings,
 * makes the parts from the inside out and hands them to the crossbow through its fields. The
 * pointers to those parts are shared state that `Configure` and `Stage` read, so `Build` has to
 * run before either.
 */
#pragma once

// A crossbow built as a level holds it, in the input tests' world: the crossbow at the origin
// aiming up, its arrow in a slot on the rotator, the spool at the crossbow, a chain of small
// links from mounted templates, and the event system's collider raycaster on the camera.

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/ColliderRaycaster.h"
#include "game/actors/equipment/crossbow/Arrow.h"
#include "game/actors/equipment/crossbow/ArrowRicochet.h"
#include "game/actors/equipment/crossbow/Chain.h"
#include "game/actors/equipment/crossbow/Crossbow.h"
#include "game/actors/equipment/crossbow/ReflectionSurface.h"
#include "game/core/audio/AudioManager.h"
#include "game/mechanisms/input/InputModuleV2.h"
#include "tests/game/mechanisms/input/InputScene.h"
#include "tests/support/GameEnvironment.h"

namespace CrossbowTest {

using engine::Vector3;
using InputTest::AddConfigured;
using InputTest::SetField;

/// The values the crossbow is built with; a test changes what it needs before `Build`.
struct CrossbowValues {
    float arrowSpeed = 10;
    float minSpeedForStopFire = 1;
    float arrowStoppingTime = 0.1f;
    float freeFlyTime = 3;
    // Out of reach by default: 10 units a second for 3 seconds is 30 units, well below 99. A test
    // that wants distance to end the flight lowers it, for example to 2.
    float maxDistance = 99;
    // The spacing that decides how many links one step adds. With the leading link 0.7 from the
    // spool after the first step, two whole spacings of 0.3 fit, so the chain counts the leading
    // link plus 2, that is 3.
    float minDistanceForSpawnChainLink = 0.3f;
    // A negative value keeps the velocity rule out of a flight; a positive one such as 2 brings it
    // in.
    float pullRequireVelocity = -1;
    float pullTimeDelay = 0.2f;
    float pullSpeed = 40;
    float pullDistanceToDestroyChainLink = 0.35f;
    float codirectionalModifier = 0.1f;
    // How long after `ResetDotTimer` the link direction rule is left unasked.
    float dotCheckerTime = 0.1f;
    // Reaches the chain through the settings asset that `Build` mounts, not through a crossbow
    // field, so `Configure` ignores it.
    int chainLength = 40;
};

class CrossbowScene : public InputTest::InputScene {
protected:
    // The path under which `Build` mounts the settings and from which the chain refers to them;
    // both uses must agree.
    static constexpr const char* Settings = "Test/Crossbow/ChainSettings";

    CrossbowScene() {
        engine::Assets::Mount("Test/Crossbow/LeadingLink", LinkTemplate("LeadingChainLink", ""));
        // The joint's id 5 is the one that `LinkTemplate` makes the `_joint` field of a common
        // link refer to, so the two have to change together.
        engine::Assets::Mount(
            "Test/Crossbow/CommonLink",
            LinkTemplate("CommonChainLink", R"(, {"type": "CharacterJoint", "id": 5, "fields": {}})"));
        audio = Manager<AudioManager>::Instance();
        mainCamera->GetGameObject().AddComponent<engine::ColliderRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<InputModuleV2>();
    }
    // Mounts are static state of `Assets`; clearing them keeps one test's templates and chain
    // length from reaching the next.
    ~CrossbowScene() override { engine::Assets::ClearMounts(); }

    // Makes the template of one link as JSON. The leading link is kinematic and has no joint,
    // while a common link is moved by physics and needs `joint` to hold a component with id 5.
    // `joint` begins with its own comma because it is appended to the component list as it stands.
    static std::string LinkTemplate(const std::string& type, const std::string& joint) {
        const std::string link = type == "CommonChainLink" ? R"(, "_joint": {"$ref": 5})" : "";
        return R"({"objects": [{"id": 1, "name": "Link", "parent": 0, "active": true, "layer": 2, "tag": "Untagged",
            "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]}, "components": [
            {"type": "Rigidbody", "id": 2, "fields": {"mass": 0.1, "useGravity": false, "isKinematic": )" +
               std::string(type == "LeadingChainLink" ? "true" : "false") +
               R"(, "constraints": 8, "sleepThreshold": 0}},
            {"type": "SphereCollider", "id": 3, "fields": {"radius": 0.05, "isTrigger": true}},
            {"type": ")" +
               type + R"(", "id": 4, "fields": {"_rigidbody": {"$ref": 2}, "_collider": {"$ref": 3})" + link + "}}" +
               joint + "]}]}";
    }

    /// The crossbow at the origin aiming up.
    Crossbow* Build(const CrossbowValues& values = {}) {
        // Mounted here and not in the constructor because the chain length comes from `values`,
        // and before the chain is made so that its reference has something to resolve to.
        engine::Assets::Mount(Settings, R"({"_leadingChainLink": "Test/Crossbow/LeadingLink",
            "_commonChainLink": "Test/Crossbow/CommonLink", "_chainLength": )" +
                                            std::to_string(values.chainLength) + "}");
        root = engine::GameObject::Create("Crossbow");
        root->SetLayer(8);
        // This sphere is what a press has to hit: a press at the origin lands in it, one at (2, 2)
        // is about 2.8 away and misses.
        root->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        rotator = engine::GameObject::Create("Rotator");
        rotator->GetTransform().SetParent(&root->GetTransform(), false);
        // Half round about y, as the levels hold it: the aim points the arrow at the pointer.
        rotator->GetTransform().SetLocalRotation(engine::Quaternion::Euler({0, 180, 0}));
        engine::GameObject* spoolObject = engine::GameObject::Create("Spool");
        spoolObject->GetTransform().SetParent(&root->GetTransform(), false);
        spool = spoolObject->AddComponent<engine::Rigidbody>();
        spool->SetIsKinematic(true);

        engine::GameObject* arrowObject = engine::GameObject::Create("Arrow");
        arrowObject->SetLayer(2);
        arrowObject->GetTransform().SetParent(&rotator->GetTransform(), false);
        // With its radius of 0.08 the arrow covers 0.52 to 0.68 along y, just clear of the
        // crossbow's own 0.5 sphere.
        arrowObject->GetTransform().SetLocalPosition({0, 0.6f, 0});
        arrowBody = arrowObject->AddComponent<engine::Rigidbody>();
        arrowBody->SetIsKinematic(true);
        arrowBody->SetUseGravity(false);
        arrowBody->SetSleepThreshold(0);
        // Freezing z keeps the flight in the level plane, and freezing rotation stops contacts
        // from turning the arrow, so its heading changes only when code sets it.
        arrowBody->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ |
                                  engine::RigidbodyConstraints::FreezeRotation);
        arrowObject->AddComponent<engine::SphereCollider>()->SetRadius(0.08f);
        engine::GameObject* tip = engine::GameObject::Create("Tip");
        tip->GetTransform().SetParent(&arrowObject->GetTransform(), false);
        // The ricochet checks from this point. At 0.1 from the arrow's centre it lies just outside
        // the arrow's 0.08 collider.
        tip->GetTransform().SetLocalPosition({0, 0.1f, 0});
        arrow = AddConfigured<Arrow>(arrowObject, [&](Arrow& a) { SetField(a, "_rigidbody", arrowBody); });
        ricochet = AddConfigured<ArrowRicochet>(arrowObject, [&](ArrowRicochet& r) {
            SetField(r, "_reflectPointChecker", &tip->GetTransform());
            SetField(r, "_rigidbody", arrowBody);
            SetField(r, "_reflectCheckDistance", 0.25f);
            SetField(r, "_reflectDelayTime", 0.1f);
        });
        // Starts switched off, with the arrow at rest in its slot; the crossbow receives a
        // reference to it below.
        ricochet->SetEnabled(false);

        engine::GameObject* chainObject = engine::GameObject::Create("Chain");
        chainObject->GetTransform().SetParent(&root->GetTransform(), false);
        chain = AddConfigured<Chain>(chainObject, [&](Chain& c) {
            SetField(c, "_chainSettings", engine::AssetRef<ChainSettings>(Settings));
            // The chain hangs on the arrow's body, so the arrow must exist by now.
            SetField(c, "_chainAttachmentPoint", arrowBody);
        });
        // Comes last because `Configure` passes on the part pointers as they are at this moment; a
        // part made later would reach the crossbow as null.
        crossbow = Configure<Crossbow>(values);
        return crossbow;
    }

    template <class T>
    T* Configure(const CrossbowValues& values) {
        // Works for a component type that has the same field names, such as the gear-mounted
        // crossbow. It adds to `root` without removing what is there, so a test that swaps the
        // crossbow destroys the old one and removes its chain first. `crossbow` is left alone too,
        // so `Stage` does not follow the new component.
        return AddConfigured<T>(root, [&](T& c) {
            SetField(c, "_spool", spool);
            SetField(c, "_rotator", &rotator->GetTransform());
            SetField(c, "_arrow", arrow);
            SetField(c, "_arrowRicochet", ricochet);
            SetField(c, "_chain", chain);
            SetField(c, "_arrowSpeed", values.arrowSpeed);
            SetField(c, "_minSpeedForStopFire", values.minSpeedForStopFire);
            SetField(c, "_arrowStoppingTime", values.arrowStoppingTime);
            SetField(c, "_freeFlyTime", values.freeFlyTime);
            SetField(c, "_maxDistance", values.maxDistance);
            SetField(c, "_minDistanceForSpawnChainLink", values.minDistanceForSpawnChainLink);
            SetField(c, "_pullRequireVelocity", values.pullRequireVelocity);
            SetField(c, "_pullTimeDelay", values.pullTimeDelay);
            SetField(c, "_pullSpeed", values.pullSpeed);
            SetField(c, "_pullDistanceToDestroyChainLink", values.pullDistanceToDestroyChainLink);
            SetField(c, "_codirectionalModifier", values.codirectionalModifier);
            SetField(c, "_dotCheckerTime", values.dotCheckerTime);
        });
    }

    /// A static box; a mirror when `mirror`.
    engine::GameObject* Wall(const std::string& name, Vector3 at, Vector3 size, float turn = 0, bool mirror = true) {
        engine::GameObject* wall = Box(name, at, size);
        // Degrees about z, set after placing, so the wall turns within the plane around its own
        // position.
        wall->GetTransform().SetRotation(engine::Quaternion::Euler({0, 0, turn}));
        if (mirror) wall->AddComponent<ReflectionSurface>();
        return wall;
    }

    /// Frames until `done` holds, at most `limit`.
    template <class Done>
    bool FrameUntil(Done done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            // Asked before the frame, so a condition that already holds costs no frame. A test may
            // also use `done` to record what it sees between frames.
            if (done()) return true;
            Frame();
        }
        // The last frame may be the one that fulfils the condition, so it is asked once more: a
        // limit of 100 allows 100 frames and 101 checks.
        return done();
    }
    CrossbowFiringStages Stage() const { return crossbow->CurentStage(); }

    engine::GameEnvironment environment;
    AudioManager* audio = nullptr;
    // The pointers from here on are null until `Build` fills them, and they do not own what they
    // point to.
    engine::GameObject* root = nullptr;
    engine::GameObject* rotator = nullptr;
    engine::Rigidbody* spool = nullptr;
    engine::Rigidbody* arrowBody = nullptr;
    Arrow* arrow = nullptr;
    ArrowRicochet* ricochet = nullptr;
    Chain* chain = nullptr;
    Crossbow* crossbow = nullptr;
};

}  // namespace CrossbowTest
