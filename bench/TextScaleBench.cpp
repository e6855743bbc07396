// A title of 60 px pulsing between 0.8 and 1.4 times its size (48 to 84 px on screen), as the
// mite levels' texts do, for 20 seconds of frames, after text of every size from 8 to 128 px has
// been drawn once.
// Target: the glyph atlases alive stay within the ladder's bound, one atlas per size up to 16 px
// and per rung above it: at most 16 + 8 atlases of 1 MiB (up to 64 px) and 4 of 4 MiB, 40 MiB
// per font; the pulse itself keeps 4 atlases (54, 64, 76, 91 px) once the others have gone
// unused; a frame drawing it allocates nothing once warmed up.

#include <benchmark/benchmark.h>
#include <cmath>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

constexpr float Frame = 1.0f / 60.0f;

void BM_TextUnderScaleAnimation(benchmark::State& state) {
    World world;
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    GameObject* title = GameObject::Create("Title", &canvas->GetTransform());
    title->AddComponent<RectTransform>()->SetSizeDelta({500, 160});
    auto* text = title->AddComponent<Text>();
    text->SetText("Mites left: 12");
    RenderSystem& render = world.System<RenderSystem>();
    for (int size = 8; size <= 128; ++size) {
        text->SetFontSize(size);
        world.RunFrame(Frame);
        render.BuildFrame();
    }
    text->SetFontSize(60);
    int peakAtlases = 0;
    long long peakBytes = 0, allocations = 0, frames = 0;
    for (auto _ : state) {
        const long long before = AllocationCount();
        for (int i = 0; i < 60 * 20; ++i, ++frames) {
            const float pulse = 1.1f + 0.3f * std::sin(static_cast<float>(frames) * 0.1f);
            title->GetTransform().SetLocalScale({pulse, pulse, 1});
            world.RunFrame(Frame);
            render.BuildFrame();
            peakAtlases = std::max(peakAtlases, GlyphAtlas::LiveCount());
            peakBytes = std::max(peakBytes, GlyphAtlas::LiveBytes());
        }
        if (frames > 60 * 20) allocations += AllocationCount() - before;
    }
    state.counters["peak_atlases"] = peakAtlases;
    state.counters["peak_atlas_MiB"] = static_cast<double>(peakBytes) / (1 << 20);
    state.counters["atlases_at_end"] = GlyphAtlas::LiveCount();
    state.counters["atlas_MiB_at_end"] = static_cast<double>(GlyphAtlas::LiveBytes()) / (1 << 20);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_TextUnderScaleAnimation)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
