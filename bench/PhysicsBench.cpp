// A level-sized scene (150 bodies, 100 joints, 20 moving triggers) stepped at 0.01 s, through
// the engine and built directly on Bullet.
// Targets: step p99 <= 2 ms; the engine's step <= 1.15x the raw Bullet step; no heap allocation
// per step once warmed up (Bullet's own allocations are counted too).

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <vector>

#include "bench/PhysicsMeasure.h"
#include "bench/RawBulletWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

constexpr float kStep = 0.01f;
// 5 chains of 20 links and 50 loose bodies make the 150 bodies; each link has one joint, which
// makes 100. The triggers come on top.
constexpr int kChains = 5, kLinks = 20, kLoose = 50, kTriggers = 20;
// At 0.01 s a step this is 10 s of simulated time, the same for both scenes.
constexpr int kWarmUp = 1000;

// The three position functions serve both benchmarks, so the two scenes stay comparable. Links
// hang 0.3 apart from y 8 down to 2.3.
Vector3 LinkPosition(int chain, int link) { return {-6.0f + chain * 3.0f, 8.0f - link * 0.3f, 0}; }
// Five layers of ten, by integer division: i = 23 gives column 3, layer 2 and depth 2, so (-1.7,
// 3.2, 0.4).
Vector3 LoosePosition(int i) { return {-5.0f + (i % 10) * 1.1f, 1.0f + (i / 10) * 1.1f, (i % 3) * 0.2f}; }
// Depends on the step alone, so both scenes move their triggers along the same path. The height
// swings between 0 and 4, about 314 steps a turn, each trigger 13 steps ahead of the one before.
Vector3 TriggerPosition(int i, int step) {
    return {-7.0f + i * 0.7f, 2.0f + std::sin((step + i * 13) * 0.02f) * 2.0f, 0};
}

void BM_PhysicsStepEngine(benchmark::State& state) {
    CountBulletAllocations();
    World world;
    world.Time().FixedDeltaTime = kStep;
    // Makes a collider without a body: the floor and walls stay that way, while links and triggers
    // get their Rigidbody from the caller.
    auto box = [](Vector3 at, Vector3 size) {
        GameObject* object = GameObject::Create("box");
        object->GetTransform().SetPosition(at);
        object->AddComponent<BoxCollider>()->SetSize(size);
        return object;
    };
    box({0, -0.5f, 0}, {30, 1, 4});
    box({-10, 5, 0}, {1, 10, 4});
    box({10, 5, 0}, {1, 10, 4});
    for (int c = 0; c < kChains; ++c) {
        Rigidbody* previous = nullptr;
        for (int l = 0; l < kLinks; ++l) {
            GameObject* link = box(LinkPosition(c, l), {0.1f, 0.28f, 0.1f});
            auto* body = link->AddComponent<Rigidbody>();
            auto* hinge = link->AddComponent<HingeJoint>();
            hinge->SetAxis({0, 0, 1});
            // Half the 0.3 spacing, so the pivot lies midway between this link's centre and the
            // one above.
            hinge->SetAnchor({0, 0.15f, 0});
            hinge->SetConnectedBody(previous);
            previous = body;
        }
        // Pushes the lowest link sideways to set the chain swinging; a velocity change does not
        // depend on mass, so it matches the raw scene's setLinearVelocity.
        previous->AddForce({20, 0, 0}, ForceMode::VelocityChange);
    }
    for (int i = 0; i < kLoose; ++i) {
        GameObject* object = GameObject::Create("loose");
        object->GetTransform().SetPosition(LoosePosition(i));
        if (i % 2) object->AddComponent<SphereCollider>()->SetRadius(0.3f);
        else object->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        object->AddComponent<Rigidbody>();
    }
    std::vector<Transform*> triggers;
    for (int i = 0; i < kTriggers; ++i) {
        GameObject* sensor = box(TriggerPosition(i, 0), {0.5f, 0.5f, 0.5f});
        sensor->GetComponent<BoxCollider>()->SetIsTrigger(true);
        sensor->AddComponent<Rigidbody>()->SetIsKinematic(true);
        triggers.push_back(&sensor->GetTransform());
    }
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    // Triggers move before the simulation, so the step works with their new places; contacts are
    // dispatched after it, once there are results to report.
    MeasureSteps(state, kWarmUp, [&](int step) {
        for (int i = 0; i < kTriggers; ++i) triggers[static_cast<size_t>(i)]->SetPosition(TriggerPosition(i, step));
        physics.SimulatePhysics(kStep);
        physics.DispatchContacts();
    });
    state.counters["pairs"] = physics.PairCount();
}
BENCHMARK(BM_PhysicsStepEngine)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepRawBullet(benchmark::State& state) {
    CountBulletAllocations();
    RawBulletWorld raw;
    // btBoxShape takes half extents, so each size here is half the engine scene's: {15, 0.5, 2} is
    // the 30 by 1 by 4 floor.
    auto box = [&](const btVector3& halfExtents) { return raw.Keep(new btBoxShape(halfExtents)); };
    // Mass 0 makes a body static in Bullet; the links and loose bodies below get mass 1.
    raw.AddBody(box({15, 0.5f, 2}), {0, -0.5f, 0}, 0);
    raw.AddBody(box({0.5f, 5, 2}), {-10, 5, 0}, 0);
    raw.AddBody(box({0.5f, 5, 2}), {10, 5, 0}, 0);
    auto toBt = [](Vector3 v) { return btVector3(v.x, v.y, v.z); };
    for (int c = 0; c < kChains; ++c) {
        btRigidBody* previous = nullptr;
        for (int l = 0; l < kLinks; ++l) {
            btRigidBody* link = raw.AddBody(box({0.05f, 0.14f, 0.05f}), toBt(LinkPosition(c, l)), 1);
            btTransform frameA(btQuaternion::getIdentity(), btVector3(0, 0.15f, 0));
            // The same pivot seen from the other body. For link 1 it is at y 7.7 + 0.15 = 7.85 in
            // the world, which is -0.15 from link 0 at y 8. A chain's first link has no previous
            // body and hangs from the fixed one, so its world pivot is used as it is.
            btTransform frameB = previous ? previous->getWorldTransform().inverse() * link->getWorldTransform() * frameA
                                          : link->getWorldTransform() * frameA;
            raw.AddConstraint(
                new btHingeConstraint(*link, previous ? *previous : btTypedConstraint::getFixedBody(), frameA, frameB),
                true);
            previous = link;
        }
        previous->setLinearVelocity({20, 0, 0});
    }
    for (int i = 0; i < kLoose; ++i) {
        btCollisionShape* s = i % 2 ? raw.Keep(new btSphereShape(0.3f)) : box({0.25f, 0.25f, 0.25f});
        raw.AddBody(s, toBt(LoosePosition(i)), 1);
    }
    std::vector<btCollisionObject*> triggers;
    for (int i = 0; i < kTriggers; ++i)
        triggers.push_back(raw.AddSensor(box({0.25f, 0.25f, 0.25f}), toBt(TriggerPosition(i, 0))));
    MeasureSteps(state, kWarmUp, [&](int step) {
        for (int i = 0; i < kTriggers; ++i) {
            btCollisionObject* sensor = triggers[static_cast<size_t>(i)];
            sensor->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(TriggerPosition(i, step))));
            // setWorldTransform changes only the transform; this refits the sensor's broadphase
            // box to it before the step.
            raw.World().updateSingleAabb(sensor);
        }
        raw.Step(kStep);
    });
}
BENCHMARK(BM_PhysicsStepRawBullet)->Unit(benchmark::kMicrosecond);

}  // namespace
