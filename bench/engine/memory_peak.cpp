// Peak resident memory of a headless run: fonts, world, a scene of 20 pictures and 10
// texts (Latin and CJK), 300 frames with a picture dragged, and a software-drawn frame.
// Reported as the counter peak_rss_mb (from getrusage), the figure the 60 MB target is about.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

#include "startup_scene.h"

namespace {

double peakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_PeakMemoryHeadlessRun(benchmark::State& state) {
  for (auto _ : state) {
    bench::HeadlessWorld run;
    engine::World& world = run.world;
    engine::HeadlessBackend& backend = run.backend;
    bench::buildStartupScene(world);
    for (int f = 0; f < 300; ++f) {
      world.pushInput(
          engine::PointerEvent{f == 0 ? engine::PointerPhase::Down : engine::PointerPhase::Move,
                               40.0f + f % 100, 60.0f + f % 50});
      backend.render(world.frame(1.0f / 30.0f));
    }
    backend.saveFrame("/dev/null");
  }
  state.counters["peak_rss_mb"] = peakRssMb();
}
BENCHMARK(BM_PeakMemoryHeadlessRun)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
