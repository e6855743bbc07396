#include <benchmark/benchmark.h>

#include "engine/app/FrameSystems.h"

int main(int argc, char** argv) {
    engine::RegisterFrameSystems();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
