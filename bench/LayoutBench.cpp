/*
 * Builds a small tree of layout objects in a World of its own, then times forced rebuilds from the
 * root. The tree stays unchanged during the loop, so each pass repeats the same work, and the
 * allocations of all passes are reported as one total.
 */
#include <benchmark/benchmark.h>
#include <string>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

engine::RectTransform& MakeRect(const char* name, engine::Transform* parent) {
    return *engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
}

}  // namespace

// Target: rebuilding a 50-element nested layout (a fitted column of 10 rows, each a row group of
// four elements, texts among them) costs well under 0.5 ms.
static void BM_RebuildNestedLayout(benchmark::State& state) {
    engine::World world;
    engine::RectTransform& root = MakeRect("root", nullptr);
    root.GetGameObject().AddComponent<engine::VerticalLayoutGroup>()->SetSpacing(4);
    root.GetGameObject().AddComponent<engine::ContentSizeFitter>()->SetFit(
        engine::ContentSizeFitter::FitMode::PreferredSize, engine::ContentSizeFitter::FitMode::PreferredSize);
    // Ten rows and their 10 * 4 cells make the 50 elements below the root.
    for (int row = 0; row < 10; ++row) {
        engine::RectTransform& line = MakeRect("row", &root);
        line.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(2);
        for (int item = 0; item < 4; ++item) {
            engine::RectTransform& cell = MakeRect("cell", &line);
            // The first cell of a row carries text; the others get preferred widths of 41, 42 and
            // 43, so the cells are not all alike.
            if (item == 0) cell.GetGameObject().AddComponent<engine::Text>()->SetText("Row " + std::to_string(row));
            else cell.GetGameObject().AddComponent<engine::LayoutElement>()->SetPreferredSize(40.0f + item, 20.0f);
        }
    }
    // A first rebuild before the count is taken keeps its one-time allocations out of the result.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    const long long before = AllocationCount();
    for (auto _ : state) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
}
BENCHMARK(BM_RebuildNestedLayout)->Unit(benchmark::kMicrosecond);
