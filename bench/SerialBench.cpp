/*
 * Measures reading a nested JSON document into plain structs, once from an already parsed tree and
 * once from text. Each struct names its members in a Fields template that takes any visitor, and
 * FiftyStages uses the same structs to write the document that both benchmarks read back. The
 * input is therefore generated in memory and always matches the fields being read.
 */
#include <benchmark/benchmark.h>
#include <optional>
#include <string>
#include <vector>

#include "engine/serial/Serial.h"

namespace {

enum class WormColorType { Purple, Green, Yellow, Orange };

struct BenchLevel {
    bool IsCompleted = false;
    std::string Scene;
    template <class V>
    void Fields(V& v) {
        v("IsCompleted", IsCompleted);
        v("Scene", Scene);
    }
};

struct BenchWorm {
    WormColorType Color = WormColorType::Purple;
    // Optional, so a worm may have no id; the generated stages contain one worm of each kind.
    std::optional<std::string> WantedId;
    bool IsRighteous = false;
    template <class V>
    void Fields(V& v) {
        v("Color", Color);
        v("WantedId", WantedId);
        v("IsRighteous", IsRighteous);
    }
};

struct BenchStage {
    int Number = 0;
    std::vector<BenchLevel> Levels;
    std::vector<BenchWorm> Worms;
    std::string Name;
    bool IsOpen = false;
    bool IsCompleted = false;
    float Sale = 0;
    long long OpenedAt = 0;
    template <class V>
    void Fields(V& v) {
        // Each key is paired with its member here, so a new member must be added to this list to
        // take part in the visit.
        v("Number", Number);
        v("Levels", Levels);
        v("Worms", Worms);
        v("Name", Name);
        v("IsOpen", IsOpen);
        v("IsCompleted", IsCompleted);
        v("Sale", Sale);
        v("OpenedAt", OpenedAt);
    }
};

struct BenchProgress {
    std::vector<BenchStage> Stages;
    template <class V>
    void Fields(V& v) {
        v("Stages", Stages);
    }
};

// Gives 50 stages, 250 levels and 100 worms, 400 records below the root.
std::string FiftyStages() {
    BenchProgress progress;
    for (int i = 0; i < 50; ++i) {
        BenchStage stage;
        stage.Number = i;
        stage.Name = "Stage_" + std::to_string(i);
        stage.IsOpen = true;
        stage.Sale = 0.25f;
        stage.OpenedAt = 1700000000 + i;
        // Levels 0, 2 and 4 are completed; stage 7's fourth level is called Stage_7_Level_3.
        for (int l = 0; l < 5; ++l) stage.Levels.push_back({l % 2 == 0, stage.Name + "_Level_" + std::to_string(l)});
        stage.Worms = {{WormColorType::Green, "wanted_1", true}, {WormColorType::Orange, {}, false}};
        progress.Stages.push_back(std::move(stage));
    }
    return engine::ToJsonText(progress);
}

}  // namespace

// Target: reading a parsed 50-record document (each record with nested lists, about 400
// records in all) into records takes well under 1 ms.
static void BM_ReadFiftyRecordDocument(benchmark::State& state) {
    engine::Json json;
    // Parsed once before the loop, so only the conversion into structs is timed.
    engine::ParseJson(FiftyStages(), "Progress.json", json);
    for (auto _ : state) {
        // A new object each time, so the cost of filling empty vectors and strings, and of freeing
        // them, is part of every iteration.
        BenchProgress progress;
        engine::FromJson(json, progress, "Progress.json");
        benchmark::DoNotOptimize(progress);
    }
}
BENCHMARK(BM_ReadFiftyRecordDocument)->Unit(benchmark::kMicrosecond);

// Target: the same from its text, parsing included, under 1 ms (the JSON parser dominates).
static void BM_ParseAndReadFiftyRecordDocument(benchmark::State& state) {
    const std::string text = FiftyStages();
    for (auto _ : state) {
        BenchProgress progress;
        engine::FromJsonText(text, progress, "Progress.json");
        benchmark::DoNotOptimize(progress);
    }
    // Total text read over the run, from which the library reports a throughput.
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseAndReadFiftyRecordDocument)->Unit(benchmark::kMicrosecond);
