/*
 * Runs the benchmarks registered by static objects before main, together with those that the two
 * Register calls add before the run.
 */
#include <benchmark/benchmark.h>

#include "platform/base/log.h"
#include "screens.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  cabinet::Log::SetEcho(cabinet::Log::Echo::PROBLEMS);
  cabinet::bench::RegisterGames();
  cabinet::bench::RegisterWindows();
  // A filter that matches no benchmark makes the program fail.
  const bool ranAny = benchmark::RunSpecifiedBenchmarks() > 0;
  cabinet::TearDownAll();
  return ranAny ? EXIT_SUCCESS : EXIT_FAILURE;
}
