// A level-sized scene (150 bodies, 100 joints, 20 moving triggers) stepped at 0.01 s, through
// the engine and built directly on Bullet.
// Targets: step p99 <= 2 ms; the engine's step <= 1.2x the raw Bullet step; no heap allocation
// per step once warmed up (Bullet's own allocations are counted too).

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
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
constexpr int kChains = 5, kLinks = 20, kLoose = 50, kTriggers = 20;
constexpr int kWarmUp = 1000;

// Bullet allocates through its own hooks; count those with ours.
std::atomic<long long> bulletAllocations{0};
void* CountingAlloc(size_t size) {
    bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void CountingFree(void* p) { std::free(p); }
long long Allocations() { return AllocationCount() + bulletAllocations.load(std::memory_order_relaxed); }

Vector3 LinkPosition(int chain, int link) { return {-6.0f + chain * 3.0f, 8.0f - link * 0.3f, 0}; }
Vector3 LoosePosition(int i) { return {-5.0f + (i % 10) * 1.1f, 1.0f + (i / 10) * 1.1f, (i % 3) * 0.2f}; }
Vector3 TriggerPosition(int i, int step) {
    return {-7.0f + i * 0.7f, 2.0f + std::sin((step + i * 13) * 0.02f) * 2.0f, 0};
}

/// Times each step of `stepOnce` and reports the 99th percentile and allocations per step.
template <class Step>
void Measure(benchmark::State& state, Step stepOnce) {
    for (int i = 0; i < kWarmUp; ++i) stepOnce(i);
    std::vector<double> samples;
    samples.reserve(1 << 20);
    int step = kWarmUp;
    const long long allocationsBefore = Allocations();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stepOnce(step++);
        const auto end = std::chrono::steady_clock::now();
        if (samples.size() < samples.capacity())
            samples.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    const long long allocations = Allocations() - allocationsBefore;
    std::sort(samples.begin(), samples.end());
    if (!samples.empty()) state.counters["p99_ms"] = samples[samples.size() * 99 / 100];
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_PhysicsStepEngine(benchmark::State& state) {
    btAlignedAllocSetCustom(&CountingAlloc, &CountingFree);
    World world;
    world.Time().FixedDeltaTime = kStep;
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
            hinge->SetAnchor({0, 0.15f, 0});
            hinge->SetConnectedBody(previous);
            previous = body;
        }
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
    Measure(state, [&](int step) {
        for (int i = 0; i < kTriggers; ++i) triggers[static_cast<size_t>(i)]->SetPosition(TriggerPosition(i, step));
        physics.SimulatePhysics(kStep);
        physics.DispatchContacts();
    });
    state.counters["pairs"] = physics.PairCount();
}
BENCHMARK(BM_PhysicsStepEngine)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepRawBullet(benchmark::State& state) {
    btAlignedAllocSetCustom(&CountingAlloc, &CountingFree);
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;
    auto shape = [&](btCollisionShape* s) {
        shapes.emplace_back(s);
        return s;
    };
    auto body = [&](btCollisionShape* s, const btVector3& at, float mass) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) s->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, s, inertia);
        info.m_startWorldTransform.setOrigin(at);
        auto* rb = new btRigidBody(info);
        rb->setSleepingThresholds(0.1f, 0.1f);  // the engine's default sleep threshold
        objects.emplace_back(rb);
        world.addRigidBody(rb);
        return rb;
    };
    body(shape(new btBoxShape({15, 0.5f, 2})), {0, -0.5f, 0}, 0);
    body(shape(new btBoxShape({0.5f, 5, 2})), {-10, 5, 0}, 0);
    body(shape(new btBoxShape({0.5f, 5, 2})), {10, 5, 0}, 0);
    auto toBt = [](Vector3 v) { return btVector3(v.x, v.y, v.z); };
    for (int c = 0; c < kChains; ++c) {
        btRigidBody* previous = nullptr;
        for (int l = 0; l < kLinks; ++l) {
            btRigidBody* link = body(shape(new btBoxShape({0.05f, 0.14f, 0.05f})), toBt(LinkPosition(c, l)), 1);
            btTransform frameA(btQuaternion::getIdentity(), btVector3(0, 0.15f, 0));
            btTransform frameB = previous ? previous->getWorldTransform().inverse() * link->getWorldTransform() * frameA
                                          : link->getWorldTransform() * frameA;
            auto* hinge = new btHingeConstraint(*link, previous ? *previous : btTypedConstraint::getFixedBody(), frameA,
                                                frameB);
            constraints.emplace_back(hinge);
            world.addConstraint(hinge, true);
            previous = link;
        }
        previous->setLinearVelocity({20, 0, 0});
    }
    for (int i = 0; i < kLoose; ++i) {
        btCollisionShape* s = i % 2 ? shape(new btSphereShape(0.3f)) : shape(new btBoxShape({0.25f, 0.25f, 0.25f}));
        body(s, toBt(LoosePosition(i)), 1);
    }
    std::vector<btCollisionObject*> triggers;
    for (int i = 0; i < kTriggers; ++i) {
        auto* sensor = new btCollisionObject();
        sensor->setCollisionShape(shape(new btBoxShape({0.25f, 0.25f, 0.25f})));
        sensor->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        sensor->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(TriggerPosition(i, 0))));
        sensor->forceActivationState(DISABLE_DEACTIVATION);
        objects.emplace_back(sensor);
        world.addCollisionObject(sensor);
        triggers.push_back(sensor);
    }
    Measure(state, [&](int step) {
        for (int i = 0; i < kTriggers; ++i) {
            btCollisionObject* sensor = triggers[static_cast<size_t>(i)];
            sensor->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(TriggerPosition(i, step))));
            world.updateSingleAabb(sensor);
        }
        world.stepSimulation(kStep, 0, kStep);
    });
    for (auto& c : constraints) world.removeConstraint(c.get());
    for (auto& o : objects) world.removeCollisionObject(o.get());
}
BENCHMARK(BM_PhysicsStepRawBullet)->Unit(benchmark::kMicrosecond);

}  // namespace
