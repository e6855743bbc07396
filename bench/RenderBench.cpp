#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

// A level-sized scene: 200 renderers (meshes, some blended, sprites and lines) and 40 flat
// quads standing in for a UI of 40 elements, seen by two views.
void BuildLevel() {
    auto solid = std::make_shared<Material>("Lit", Color::Red());
    auto glass = std::make_shared<Material>("Unlit", Color(1, 1, 1, 0.5f));
    glass->RenderQueue = Material::TransparentQueue;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture2D>(64, 64);
    for (int i = 0; i < 200; ++i) {
        GameObject* object = GameObject::Create("piece");
        object->transform().SetPosition({(i % 20) * 0.3f - 3, (i / 20) * 0.8f - 4, (i % 7) * 0.5f});
        if (i % 10 < 6) {
            object->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(i % 2 ? PrimitiveType::Cube : PrimitiveType::Sphere));
            object->AddComponent<MeshRenderer>()->SetSharedMaterial(i % 5 == 0 ? glass : solid);
        } else if (i % 10 < 9) {
            auto* renderer = object->AddComponent<SpriteRenderer>();
            renderer->SetSprite(sprite);
            renderer->SetSortingOrder(i % 4);
        } else {
            auto* line = object->AddComponent<LineRenderer>();
            line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
            line->Loop = true;
        }
    }
    for (int i = 0; i < 40; ++i) {
        GameObject* element = GameObject::Create("ui");
        element->SetLayer(5);
        element->transform().SetPosition({(i % 8) * 0.6f - 2.4f, (i / 8) * 1.0f, 0});
        auto* renderer = element->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(100 + i);
    }
    RenderSystem& render = World::Current().System<RenderSystem>();
    RenderView scene = RenderView::Orthographic({0, 0}, 5, 0.5625f);
    scene.CullingMask = ~(1u << 5);
    RenderView ui = RenderView::Orthographic({0, 0}, 5, 0.5625f);
    ui.CullingMask = 1u << 5;
    ui.Depth = 1;
    ui.ClearColorBuffer = false;
    render.FallbackViews() = {scene, ui};
}

// Target: building the draw lists of the level scene at most 1 ms, with no heap allocation.
void BM_BuildDrawListsForALevel(benchmark::State& state) {
    World world;
    BuildLevel();
    RenderSystem& render = world.System<RenderSystem>();
    render.BuildFrame();
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = AllocationCount();
        render.BuildFrame();
        allocations += AllocationCount() - before;
        benchmark::DoNotOptimize(render.Frame().Items.data());
    }
    state.counters["allocations/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["items"] = static_cast<double>(render.Frame().Items.size());
}
BENCHMARK(BM_BuildDrawListsForALevel)->Unit(benchmark::kMicrosecond);

}  // namespace
