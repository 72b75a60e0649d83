// Start-up to the first drawn frame: fonts, backend, world, a scene of 20 pictures and 10
// texts, one frame stepped and drawn. Headless draws it in software (as a screenshot would);
// the window case opens a real SDL window on whatever video driver is set (dummy in CI).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "engine/backend/FontSet.h"
#include "engine/backend/SdlBackend.h"
#include "engine/backend/SoftwareFrame.h"
#include "startup_scene.h"

namespace {

void BM_StartupHeadless(benchmark::State& state) {
  for (auto _ : state) {
    bench::HeadlessWorld run;
    bench::buildStartupScene(run.world);
    const engine::DrawList& frame = run.world.frame(1.0f / 30.0f);
    run.backend.render(frame);
    engine::SoftwareFrame drawn(480, 800,
                                run.fonts);  // what a first screenshot costs, minus the PNG
    drawn.draw(frame);
    benchmark::DoNotOptimize(drawn.pixel(240, 400));
  }
  state.SetLabel("fonts + world + 30 elements + first frame drawn in software");
}
BENCHMARK(BM_StartupHeadless)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartupWindow(benchmark::State& state) {
  std::string driver = "?";
  for (auto _ : state) {
    auto fonts = std::make_shared<engine::FontSet>(engine::defaultFontPaths({bench::kAssets}));
    auto backend = std::make_unique<engine::SdlBackend>(fonts);
    if (!backend->open({})) {
      state.SkipWithError("no window could be opened");
      break;
    }
    auto world = std::make_unique<engine::World>(bench::benchWorldConfig(backend->audio()));
    bench::buildStartupScene(*world);
    backend->render(world->frame(1.0f / 30.0f));
    if (const char* name = SDL_GetCurrentVideoDriver()) driver = name;
    state.PauseTiming();  // closing the window and the sound device is not start-up
    world.reset();
    backend.reset();
    state.ResumeTiming();
  }
  state.SetLabel("window, renderer, mixer, world, first frame presented; video driver " + driver);
}
BENCHMARK(BM_StartupWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
