#include "BenchProgram.h"

int runBenchmarks(int argc, char** argv) {
    return RunBenchProgram(argc, argv, [](const auto&) {});
}
