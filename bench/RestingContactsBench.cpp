// Boxes resting on a floor, 100 to 10,000 of them, awake (they never sleep) or asleep, stepped at
// 0.01 s through the engine and built directly on Bullet; each engine case runs next to its raw
// case.
// Targets: the engine's step <= 1.2x the raw Bullet step at every size, awake and asleep, growing
// linearly with the count; no heap allocation per step once warmed up.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <string>
#include <vector>

#include "bench/PhysicsMeasure.h"
#include "bench/RawBulletWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

constexpr float kStep = 0.01f;
constexpr float kBoxSize = 0.5f, kSpacing = 1.0f;
// Long enough for every box to settle and, when allowed, to fall asleep.
constexpr int kWarmUp = 300;

struct Layout {
    int bodies;
    int side;
    float floorSize;
};

Layout LayoutFor(int bodies) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(bodies))));
    return {bodies, side, side * kSpacing + 2.0f};
}

Vector3 BoxPosition(const Layout& layout, int i) {
    const float origin = -0.5f * (layout.side - 1) * kSpacing;
    return {origin + (i % layout.side) * kSpacing, kBoxSize * 0.5f + 0.001f, origin + (i / layout.side) * kSpacing};
}

void BM_RestingBoxesEngine(benchmark::State& state, int bodies, bool asleep) {
    CountBulletAllocations();
    const Layout layout = LayoutFor(bodies);
    World world;
    world.Time().FixedDeltaTime = kStep;
    GameObject* floor = GameObject::Create("floor");
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({layout.floorSize, 1, layout.floorSize});
    std::vector<Rigidbody*> boxes;
    for (int i = 0; i < bodies; ++i) {
        GameObject* box = GameObject::Create("box");
        box->GetTransform().SetPosition(BoxPosition(layout, i));
        box->AddComponent<BoxCollider>()->SetSize(Vector3::One() * kBoxSize);
        auto* body = box->AddComponent<Rigidbody>();
        if (!asleep) body->SetSleepThreshold(0);
        boxes.push_back(body);
    }
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    MeasureSteps(state, kWarmUp, [&](int) {
        physics.SimulatePhysics(kStep);
        physics.DispatchContacts();
    });
    int sleeping = 0;
    for (Rigidbody* body : boxes) sleeping += body->IsSleeping();
    state.counters["asleep"] = static_cast<double>(sleeping) / bodies;
    state.counters["pairs"] = physics.PairCount();
}

void BM_RestingBoxesRawBullet(benchmark::State& state, int bodies, bool asleep) {
    CountBulletAllocations();
    const Layout layout = LayoutFor(bodies);
    RawBulletWorld raw;
    raw.AddBody(raw.Keep(new btBoxShape(btVector3(layout.floorSize, 1, layout.floorSize) * 0.5f)), {0, -0.5f, 0}, 0);
    btCollisionShape* boxShape = raw.Keep(new btBoxShape(btVector3(1, 1, 1) * (kBoxSize * 0.5f)));
    std::vector<btRigidBody*> boxes;
    for (int i = 0; i < bodies; ++i) {
        const Vector3 at = BoxPosition(layout, i);
        boxes.push_back(raw.AddBody(boxShape, {at.x, at.y, at.z}, 1));
        if (!asleep) boxes.back()->forceActivationState(DISABLE_DEACTIVATION);
    }
    MeasureSteps(state, kWarmUp, [&](int) { raw.Step(kStep); });
    int sleeping = 0;
    for (btRigidBody* box : boxes) sleeping += box->getActivationState() == ISLAND_SLEEPING;
    state.counters["asleep"] = static_cast<double>(sleeping) / bodies;
}

// Registered pairwise, so each engine case runs beside its raw case.
const bool registered = [] {
    for (int bodies : {100, 1000, 10000})
        for (bool asleep : {false, true}) {
            const std::string suffix = "/" + std::to_string(bodies) + (asleep ? "/asleep" : "/awake");
            benchmark::RegisterBenchmark(("BM_RestingBoxesEngine" + suffix).c_str(), BM_RestingBoxesEngine, bodies,
                                         asleep)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("BM_RestingBoxesRawBullet" + suffix).c_str(), BM_RestingBoxesRawBullet,
                                         bodies, asleep)
                ->Unit(benchmark::kMicrosecond);
        }
    return true;
}();

}  // namespace
