/*
 * Registers the engine's and the game's types before any benchmark runs; an unrecognized argument
 * ends it with 1.
 */
#include <benchmark/benchmark.h>

#include "engine/app/RegisterEngineTypes.h"
#include "game/app/RegisterGameTypes.h"

int main(int argc, char** argv) {
    engine::RegisterEngineTypes();
    RegisterGameTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
