// The change from the continent map to a category's detail scene with its ten thumbnails:
// the load request, the map torn down, the detail built, its catalogue read (connection
// already open, as after the first entry), the big map and ten thumbnails loaded and placed,
// and the first frame's draw list. Headless world; the software drawing of a frame is not
// part of a scene change.
#include <benchmark/benchmark.h>

#include "NavWorld.h"
#include "engine/audio/SilentAudioDevice.h"
#include "game/data/SceneParameter.h"

namespace {

void BM_MapToDetailWithTenThumbnails(benchmark::State& state) {
  bench_nav::DataFolder data;
  engine::SilentAudioDevice audio;
  auto world = bench_nav::makeWorld(data.path, audio);
  world->loadScene("SceneMenu");  // progress and catalogue, as in the game
  world->frame(1.0f / 30.0f);
  auto& selection = Assets::Scripts::AView::Data::SceneParameter::getInstance();
  selection.PEnumCategory_Selected = Assets::Scripts::AView::Enum::EnumCategory::Africa;
  size_t thumbs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    world->loadScene("SceneMap");
    world->frame(1.0f / 30.0f);
    world->frame(1.0f / 30.0f);
    state.ResumeTiming();
    world->loadScene("SceneMapDetail");
    world->frame(1.0f / 30.0f);                            // built at the end of this frame
    benchmark::DoNotOptimize(world->frame(1.0f / 30.0f));  // started and drawn
    state.PauseTiming();
    thumbs = world->find("/Canvas/GroupImageThumb")->childCount();
    if (thumbs != 10) {
      state.SkipWithError("the detail scene shows no ten thumbnails: is the catalogue built?");
      break;
    }
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(thumbs) + " thumbnails");
}
BENCHMARK(BM_MapToDetailWithTenThumbnails)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
