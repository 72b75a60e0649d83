// Start-up to the menu's first interactive frame in a window (the menu's controller has
// started, so its buttons answer the next press), against a bare SDL2 program that only
// opens a 480 x 800 window with the default renderer and presents one frame. Closing is
// not timed in either. Run under xvfb-run for a real X window.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "NavWorld.h"
#include "engine/backend/FontSet.h"
#include "engine/backend/SdlBackend.h"

namespace {

std::string videoDriver() {
  const char* name = SDL_GetCurrentVideoDriver();
  return name ? name : "?";
}

void BM_BareSdlWindowFirstFrame(benchmark::State& state) {
  std::string driver;
  for (auto _ : state) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          480, 800, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!window || !renderer) {
      state.SkipWithError("no window could be opened");
      break;
    }
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    driver = videoDriver();
    state.PauseTiming();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    state.ResumeTiming();
  }
  state.SetLabel("SDL_Init, window, default renderer, one frame presented; driver " + driver);
}
BENCHMARK(BM_BareSdlWindowFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MenuFirstInteractiveFrame(benchmark::State& state) {
  bench_nav::DataFolder data;
  std::string driver;
  for (auto _ : state) {
    auto fonts = std::make_shared<engine::FontSet>(
        engine::defaultFontPaths({bench_nav::kSourceAssets.string()}));
    auto backend = std::make_unique<engine::SdlBackend>(fonts);
    if (!backend->open({})) {
      state.SkipWithError("no window could be opened");
      break;
    }
    auto world = bench_nav::makeWorld(data.path, backend->audio());
    world->loadScene("SceneMenu");
    backend->render(world->frame(1.0f / 30.0f));
    driver = videoDriver();
    state.PauseTiming();
    world.reset();
    backend.reset();
    state.ResumeTiming();
  }
  state.SetLabel(
      "window, renderer, sound, world, menu built, started and presented (catalogue "
      "installed by the first run); driver " +
      driver);
}
BENCHMARK(BM_MenuFirstInteractiveFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
