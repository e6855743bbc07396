/*
 * Runs physics tests in a real world and gives them short builders for boxes, balls and
 * gravity-free bodies, plus a behaviour that records contact callbacks. A test builds its objects,
 * advances time with Step, then reads transforms, bodies or the recorded events. The builders do
 * not take a world, so they rely on the fixture's own world being alive.
 */
#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {

/// A world stepping at 0.01 s, one physics step per frame.
class PhysicsScene : public ::testing::Test {
protected:
    PhysicsScene() { world.Time().FixedDeltaTime = 0.01f; }

    void Step(int steps = 1) {
        // The frame length equals FixedDeltaTime, so Step(100) is one simulated second. Changing
        // just one of the two would upset the step counts in the tests.
        for (int i = 0; i < steps; ++i) world.RunFrame(0.01f);
    }

    GameObject* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::One()) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        // Without a Rigidbody the object is a static collider. Size is the full edge length: a
        // unit box at z = 5 has its near face at 4.5.
        object->AddComponent<BoxCollider>()->SetSize(size);
        return object;
    }

    GameObject* Ball(const std::string& name, Vector3 position, float radius = 0.5f) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->AddComponent<SphereCollider>()->SetRadius(radius);
        return object;
    }

    /// A dynamic body without gravity, so only what the test does moves it.
    Rigidbody* FloatingBody(GameObject* object, float mass = 1) {
        auto* body = object->AddComponent<Rigidbody>();
        body->SetMass(mass);
        body->SetUseGravity(false);
        // Tests that expect an exact spin, such as 2 and then 3 rad/s, need turning to be
        // undamped.
        body->SetAngularDrag(0);
        return body;
    }

    World world;
};

/// Records the contact callbacks its object receives as "Hook:otherName".
class ContactLog : public Behaviour {
public:
    std::vector<std::string> events;
    // Optional; when set, it runs after the event is already in the list.
    std::function<void(const std::string& hook, Collider& other)> onEvent;

    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", *c.collider); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider); }
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }

    // Matches the whole string, so "TriggerEnter" without ":name" counts nothing.
    int Count(const std::string& event) const {
        int n = 0;
        for (auto& e : events) n += e == event;
        return n;
    }

private:
    void Note(const std::string& hook, Collider& other) {
        // Stores the name as text, so the log does not depend on the other object staying alive.
        events.push_back(hook + ":" + other.GetGameObject().Name());
        if (onEvent) onEvent(hook, other);
    }
};

}  // namespace engine::testing
