/*
 * Assembles waters and fish from plain objects and wires their components through private fields,
 * so that tests can run them without level templates. `MakeWater` gives a water its trigger body
 * and two patrol points, and `MakeFish` gives a fish its body, sensors, mouth and water checker.
 * Both only set things up: a fish finds its water through contacts, which takes frames. Fish made
 * here use the one `settings` object, which the constructor fills before a test can make any.
 */
#pragma once

// A level plane with waters and fish built the way their templates are: a water is a trigger
// box whose body grows up from the water's origin, a fish a free sphere in the plane with its
// water checker, its mouth (an attacher with a sensor) and its attach place (with a sensor).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/actors/fish/Fish.h"
#include "game/actors/fish/FishPatrolPoints.h"
#include "game/actors/fish/FishSettings.h"
#include "game/actors/fish/Water.h"
#include "game/actors/fish/WaterChecker.h"
#include "tests/game/mechanisms/input/AttachScene.h"

namespace FishTest {

using engine::Vector3;
using InputTest::AddConfigured;
using InputTest::SetField;

class FishScene : public InputTest::AttachScene {
protected:
    // Handles to the parts a test looks at or moves; they do not own them.
    struct FishParts {
        Fish* fish;
        engine::Rigidbody* body;
        AttachPlaceV2* place;
        AttacherV2* mouth;
        engine::GameObject* model;
    };

    FishScene() {
        // Expected times in the tests rest on these values: at 2 units a second, patrol points 4
        // apart take about 2 seconds to cross.
        settings->_moveSpeed = 2;
        settings->_rotationSpeed = 5;
        settings->_minDistanceToTarget = 0.3f;
        settings->_minRotateToTarget = 10;
    }

    /// Patrol points, one list per side, as positions.
    FishPatrolPoints* MakePatrolPoints(engine::GameObject* owner, const std::vector<Vector3>& left,
                                       const std::vector<Vector3>& right) {
        // Both lists hold children of `owner`, but the positions are world positions, so moving
        // the owner beforehand does not shift them.
        std::vector<engine::Ref<engine::Transform>> l, r;
        for (const Vector3& at : left) l.emplace_back(Point(owner, at));
        for (const Vector3& at : right) r.emplace_back(Point(owner, at));
        return AddConfigured<FishPatrolPoints>(owner, [&](FishPatrolPoints& p) {
            SetField(p, "_leftPoints", l);
            SetField(p, "_rightPoints", r);
        });
    }

    /// A water of `width` whose surface stands `height` above `bottom`.
    Water* MakeWater(const std::string& name, Vector3 bottom, float width, float height) {
        engine::GameObject* root = engine::GameObject::Create(name);
        root->GetTransform().SetPosition(bottom);
        engine::GameObject* body = engine::GameObject::Create(name + "Body", &root->GetTransform());
        body->GetTransform().SetLocalScale({width, height, 1});
        auto* box = body->AddComponent<engine::BoxCollider>();
        // The centre is scaled with the body, so half a unit up puts the box's bottom at the
        // water's origin and its top at `height`. A water at y -5 with height 10 fills -5 to 5.
        box->SetCenter({0, 0.5f, 0});
        box->SetIsTrigger(true);
        engine::GameObject* container = engine::GameObject::Create(name + "Container", &body->GetTransform());
        // One point a side, a third of the width from the middle and at half height. For a width
        // of 6 and a height of 2 above y -2 they stand at (-2, -1) and (2, -1).
        FishPatrolPoints* points = MakePatrolPoints(root, {bottom + Vector3(-width / 3, height / 2, 0)},
                                                    {bottom + Vector3(width / 3, height / 2, 0)});
        return AddConfigured<Water>(root, [&](Water& w) {
            SetField(w, "_water", &body->GetTransform());
            SetField(w, "_container", &container->GetTransform());
            SetField(w, "_patrolPoints", points);
            // The same height as the body's scale; the two must agree, or the water's idea of its
            // surface would differ from its trigger box.
            SetField(w, "_waterHeight", height);
        });
    }

    FishParts MakeFish(const std::string& name, Vector3 at, float mass = 1) {
        engine::GameObject* root = engine::GameObject::Create(name);
        root->GetTransform().SetPosition(at);
        root->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
        engine::Rigidbody* body = LevelBody(root);
        body->SetMass(mass);
        engine::GameObject* model = engine::GameObject::Create(name + "Model", &root->GetTransform());
        engine::GameObject* head = engine::GameObject::Create(name + "Head", &root->GetTransform());
        // At 0.3 the sensor reaches 0.1 past the fish's own 0.2 sphere, so it can notice something
        // that touches the fish from outside.
        Interaction* placeSensor = SensorChild(root, 0.3f);
        auto* place =
            AddConfigured<AttachPlaceV2>(root, [&](AttachPlaceV2& p) { SetField(p, "_interaction", placeSensor); });
        Interaction* mouthSensor = SensorChild(head, 0.2f);
        // Both the carrying body and the attach point are the fish's own body, so whatever the
        // mouth holds is tied to the fish itself.
        auto* mouth = AddConfigured<AttacherV2>(head, [&](AttacherV2& a) {
            SetField(a, "_interaction", mouthSensor);
            SetField(a, "_rigid", body);
            SetField(a, "_attachPoint", body);
        });
        // Added after the place, the mouth, the model and the head, because it takes references to
        // all of them.
        auto* fish = AddConfigured<Fish>(root, [&](Fish& f) {
            SetField(f, "_rigidbody", body);
            SetField(f, "_attachPlace", place);
            SetField(f, "_attacher", mouth);
            SetField(f, "_model", model);
            SetField(f, "_bitePivot", head);
            SetField(f, "_settings", settings);
            SetField(f, "_jumpPower", 3.0f);
        });
        // Needs the finished fish to report to, and sits on the object with the fish's body and
        // collider, whose contacts with water it watches.
        AddConfigured<WaterChecker>(root, [&](WaterChecker& c) { SetField(c, "_fish", fish); });
        return {fish, body, place, mouth, model};
    }

    /// Places the body and lets the contacts of the next frame be seen.
    void Teleport(const FishParts& f, Vector3 at) {
        f.body->SetPosition(at);
        // Without this the old velocity would carry the body away from `at` during the frame that
        // follows.
        f.body->SetVelocity(Vector3::Zero());
        Frame();
    }

    // Adding a half rounds to the nearest frame. With a step of 0.01, 2.1 seconds could come out
    // as 209.99 in floating point and be cut to 209; rounding gives 210.
    void Seconds(float seconds) { Frame(static_cast<int>(seconds / Step + 0.5f)); }
    static float Now() { return engine::Time::GameTime(); }

    // Created before the constructor's body runs, which writes to it.
    std::shared_ptr<FishSettings> settings = std::make_shared<FishSettings>();

private:
    engine::Transform* Point(engine::GameObject* owner, Vector3 at) {
        engine::GameObject* point = engine::GameObject::Create("Point", &owner->GetTransform());
        // Set after parenting and in world space, so the owner's position does not add to it.
        point->GetTransform().SetPosition(at);
        return &point->GetTransform();
    }
};

}  // namespace FishTest
