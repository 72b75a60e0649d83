// CPU time of a scene change: tearing down one scene and building and waking another, each
// of 50 objects (images, texts and behaviours under a canvas), plus the frame it runs in.
#include <benchmark/benchmark.h>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"

namespace {

using namespace engine;

class Counter : public Behaviour {
 protected:
  void awake() override { ++awakes; }
  void start() override { ++starts; }

 public:
  static inline int awakes = 0;
  static inline int starts = 0;
};

void fiftyObjects(World& world) {
  GameObject& canvas = world.createObject("Canvas");
  canvas.addComponent<ui::Canvas>();
  canvas.addComponent<ui::GraphicRaycaster>();
  for (int i = 0; i < 49; ++i) {
    GameObject& o = canvas.addChild("Object (" + std::to_string(i) + ")");
    o.transform().setLocalPosition(
        {static_cast<float>(i % 7) * 60 - 180, static_cast<float>(i / 7) * 90 - 300, 0});
    o.transform().setSize({50, 50});
    if (i % 2 == 0) {
      o.addComponent<ui::Image>();
    } else {
      o.addComponent<ui::Text>("Label " + std::to_string(i), 20);
    }
    o.addComponent<Counter>();
  }
}

void BM_SceneChange50Objects(benchmark::State& state) {
  World world;
  world.scenes().add("A", fiftyObjects);
  world.scenes().add("B", fiftyObjects);
  world.loadScene("A");
  world.frame(1.0f / 30.0f);
  bool toB = true;
  for (auto _ : state) {
    world.loadScene(toB ? "B" : "A");
    toB = !toB;
    world.frame(1.0f / 30.0f);  // the old scene goes at the end of this frame, the new one wakes
    world.frame(1.0f / 30.0f);  // the new scene starts and draws
  }
  state.counters["objects"] = static_cast<double>(world.root(0)->childCount() + 1);
}
BENCHMARK(BM_SceneChange50Objects)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
