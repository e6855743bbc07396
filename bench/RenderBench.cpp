/*
 * Measures how long RenderSystem takes to turn a populated world into draw lists, and how many
 * heap allocations that costs. BuildLevel fills the current world with renderers, a canvas and two
 * views, so a World must exist before it runs. The benchmark then runs one world frame and one
 * build untimed, and repeats only the build in the timed loop.
 */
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
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// A level-sized scene: 200 renderers (meshes, some blended, sprites and lines) seen by two
// views, and a screen-space UI of 40 elements (30 images, some filled, some sliced or tiled, and
// 10 texts).
void BuildLevel() {
    // The materials and the sprite are created once and shared by the renderers below, not made
    // per object.
    auto solid = std::make_shared<Material>("Lit", Color::Red());
    auto glass = std::make_shared<Material>("Unlit", Color(1, 1, 1, 0.5f));
    glass->RenderQueue = Material::TransparentQueue;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture2D>(64, 64);
    for (int i = 0; i < 200; ++i) {
        GameObject* object = GameObject::Create("piece");
        // A grid of 20 columns by 10 rows: x runs from -3 to 2.7, y from -4 to 3.2, and z cycles
        // through seven depths.
        object->GetTransform().SetPosition({(i % 20) * 0.3f - 3, (i / 20) * 0.8f - 4, (i % 7) * 0.5f});
        // Of each ten objects, six are meshes, three sprites and one a line, which gives 120, 60
        // and 20 of 200. Glass falls on every fifth index, so 40 of the meshes are blended.
        if (i % 10 < 6) {
            object->AddComponent<MeshFilter>()->SetSharedMesh(
                Mesh::Primitive(i % 2 ? PrimitiveType::Cube : PrimitiveType::Sphere));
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
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    for (int i = 0; i < 40; ++i) {
        GameObject* element = GameObject::Create("ui", &canvas->GetTransform());
        auto* rect = element->AddComponent<RectTransform>();
        rect->SetSizeDelta({120, 60});
        rect->SetAnchoredPosition({(i % 8) * 130.0f - 455, (i / 8) * 70.0f});
        // Every fourth element is a text. Of the 30 images, 6 are filled (0, 5, 10, 20, 25, 30), 2
        // sliced (1, 21), 4 tiled (6, 16, 26, 36), and 18 keep the default type.
        if (i % 4 == 3) {
            auto* text = element->AddComponent<Text>();
            text->SetText("Level " + std::to_string(i) + " <color=red>x3</color>");
            text->SetFontSize(24);
        } else {
            auto* image = element->AddComponent<Image>();
            if (i % 5 == 0) {
                image->SetType(ImageType::Filled);
                image->SetFillAmount(0.6f);
            } else if (i % 5 == 1) {
                image->SetSprite("Sprites/Panel");
                image->SetType(i % 2 ? ImageType::Sliced : ImageType::Tiled);
            }
        }
    }
    RenderSystem& render = World::Current().System<RenderSystem>();
    RenderView scene = RenderView::Orthographic({0, 0}, 5, 0.5625f);
    RenderView effects = RenderView::Orthographic({0, 0}, 5, 0.5625f);
    // The second view covers the same area and leaves the colour buffer uncleared, so the first
    // view's picture is kept.
    effects.Depth = 1;
    effects.ClearColorBuffer = false;
    render.FallbackViews() = {scene, effects};
}

// Target: building the draw lists of the level scene at most 1 ms, with no heap allocation.
void BM_BuildDrawListsForALevel(benchmark::State& state) {
    World world;
    BuildLevel();
    RenderSystem& render = world.System<RenderSystem>();
    world.RunFrame(0.02f);  // lays the UI out and fills the glyph atlases
    // An untimed build, so that what only a first build allocates stays out of the count.
    render.BuildFrame();
    long long allocations = 0;
    for (auto _ : state) {
        // The counter is read right around the build, so only allocations made during it are
        // added.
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
