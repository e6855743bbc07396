// The scene dragger pulling an attacher that has 20 attach places in reach, among 20 draggable
// attachers, stepped at 0.01 s one step a frame, next to the same scene with nothing held.
// Targets: dragging adds under 50 us to a frame's physics step (dragging minus idle), and no
// heap allocation per step once warmed up: "new_per_step" counts operator new alone, apart from
// Bullet's broadphase, whose tree nodes come and go as bodies move (in "allocs_per_step").

#include <benchmark/benchmark.h>
#include <cmath>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PhysicsMeasure.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/render/Camera.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "game/mechanisms/input/ObjectsClicker.h"
#include "game/mechanisms/input/ObjectsDragger.h"

namespace {

using namespace engine;

constexpr float kStep = 0.01f;
constexpr int kAttachers = 20, kPlaces = 20;
// More than two turns of the finger, so every collider it passes has been met.
constexpr int kWarmUp = 400;

void BM_DraggerStep(benchmark::State& state, bool dragging) {
    CountBulletAllocations();
    Log::SetMinimumLevel(LogLevel::Error);
    DeviceFacts::SetScreenSize(540, 960);
    {
        World world;
        world.Time().FixedDeltaTime = kStep;
        InputSystem& input = InputSystem::Current();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        GameObject* drivers = GameObject::Create("Drivers");
        drivers->AddComponent<ObjectsClicker>();
        drivers->AddComponent<ObjectsDragger>();
        // Every place at the spot the first hook hangs at; the other hooks in a row below.
        for (int i = 0; i < kPlaces; ++i)
            Instantiate("Worm/Prefabs/Mechanisms/AttachPlace", {0, 0.2f, 0}, Quaternion::Identity());
        for (int i = 0; i < kAttachers; ++i) {
            const Vector3 at = i == 0 ? Vector3(0, 0, 0) : Vector3(-2.7f + 0.28f * static_cast<float>(i), -3, 0);
            GameObject* hook = Instantiate("Worm/Prefabs/Mechanisms/Hook", at, Quaternion::Identity());
            hook->GetComponent<Rigidbody>()->SetUseGravity(false);
        }
        world.RunFrame(kStep);
        auto screen = [&](Vector3 at) {
            const Vector3 p = camera->WorldToScreenPoint(at);
            return Vector2(p.x, p.y);
        };
        if (dragging) {
            input.Feed(InputEvent::PointerMove(screen({0, -0.1f, 0})));
            input.Feed(InputEvent::PointerDown(screen({0, -0.1f, 0})));
        }
        AttacherV2* held = FindObjectOfType<AttacherV2>();
        long long news = 0;
        MeasureSteps(state, kWarmUp, [&](int step) {
            // The finger circles the places, so the pull never rests.
            const float angle = static_cast<float>(step) * 0.05f;
            const long long before = AllocationCount();
            input.Feed(InputEvent::PointerMove(screen({0.7f * std::cos(angle), -0.6f + 0.3f * std::sin(angle), 0})));
            world.RunFrame(kStep);
            if (step >= kWarmUp) news += AllocationCount() - before;
        });
        state.counters["new_per_step"] = static_cast<double>(news) / static_cast<double>(state.iterations());
        state.counters["places_in_reach"] = held ? static_cast<double>(held->AttachPlaces().size()) : 0;
    }
    DeviceFacts::Reset();
}

BENCHMARK_CAPTURE(BM_DraggerStep, idle, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DraggerStep, dragging, true)->Unit(benchmark::kMicrosecond);

}  // namespace
