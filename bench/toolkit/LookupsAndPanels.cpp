// What the UI half of the toolkit costs a scene: a controller's root-canvas lookup at scene
// start (worst case: the last of many panels), the rare search of every object, and frames
// while toasts hold and fade and a picture cycle and a named animation run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "toolkit/anim/UImageRepeatAnimateScript.h"
#include "toolkit/anim/USpriteCustomAnimateScript.h"
#include "toolkit/lookup/UCanvasGetUtil.h"
#include "toolkit/lookup/UGetUtil.h"
#include "toolkit/panel/PanelToastQueueScript.h"
#include "toolkit/panel/PanelToastScript.h"
#include "toolkit/panel/UPanelTemplates.h"

namespace Assets::Scripts::UUtility::Bench {
namespace {

constexpr int kPanels = 100;  // far more direct children of the canvas than a real scene has
constexpr float kFrame = 1.0f / 30.0f;

engine::WorldConfig memoryWorld() {
  engine::WorldConfig c;
  c.storeFileName.clear();
  c.assetRoots = {std::filesystem::path(ANIMAL_SWAP_SOURCE_DIR) / "assets"};
  return c;
}

// Canvas → Panel0..Panel99, each → GroupBack (inactive) → TextToast, plus 3 siblings.
void buildWideCanvas(engine::World& world) {
  engine::GameObject& canvas = world.createObject("Canvas");
  canvas.addComponent<engine::ui::Canvas>();
  for (int i = 0; i < kPanels; ++i) {
    std::string name = "Panel";  // appended, not concatenated: g++ 12 warns falsely on the latter
    name += std::to_string(i);
    engine::GameObject& panel = world.createObject(name, &canvas);
    for (const char* sibling : {"ImageA", "ImageB", "ImageC"}) world.createObject(sibling, &panel);
    engine::GameObject& back = world.createObject("GroupBack", &panel);
    world.createObject("TextToast", &back).addComponent<engine::ui::Text>();
    back.setActive(false);
  }
}

void BM_RootCanvasLookupOfTheLastPanel(benchmark::State& state) {
  engine::World world(memoryWorld());
  buildWideCanvas(world);
  std::string last = "Panel";
  last += std::to_string(kPanels - 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(UCanvasGetUtil::getComponentFrom_RootCanvas<engine::ui::Text>(
        last, "GroupBack", "TextToast"));
  }
}
BENCHMARK(BM_RootCanvasLookupOfTheLastPanel);

void BM_FindInactiveObjectAmongAll(benchmark::State& state) {
  engine::World world(memoryWorld());
  buildWideCanvas(world);  // about 600 objects; the wanted one is missing: a full scan
  for (auto _ : state) benchmark::DoNotOptimize(UGetUtil::findInActiveObjectByName("NoSuchObject"));
}
BENCHMARK(BM_FindInactiveObjectAmongAll);

// One engine frame with both toast panels busy, 20 picture cycles and 20 named animations.
void BM_FrameWithToastsAndAnimations(benchmark::State& state) {
  engine::World world(memoryWorld());
  UPanelTemplates::registerAll(world.resources());
  engine::GameObject& canvas = world.createObject("Canvas");
  canvas.addComponent<engine::ui::Canvas>();
  auto* single =
      world.instantiate(UPanelTemplates::kPanelToast, &canvas)->getComponent<PanelToastScript>();
  auto* queued = world.instantiate(UPanelTemplates::kPanelToastQueue, &canvas)
                     ->getComponent<PanelToastQueueScript>();
  const USpriteList pictures(4, std::make_shared<engine::Sprite>());
  world.build([&] {
    for (int i = 0; i < 20; ++i) {
      engine::GameObject& cycle = world.createObject("Cycle", &canvas);
      cycle.addComponent<engine::ui::Image>();
      cycle.addComponent<UImageRepeatAnimateScript>().Sprites = pictures;
      engine::GameObject& named = world.createObject("Named");
      named.addComponent<engine::SpriteRenderer>();
      named.addComponent<USpriteCustomAnimateScript>().PListAParam = {{"Walk", 0.1f, pictures}};
    }
  });
  for (auto* anim : [&] {
         std::vector<USpriteCustomAnimateScript*> out;
         for (std::size_t i = 0; i < world.rootCount(); ++i) {
           if (auto* a = world.root(i)->getComponent<USpriteCustomAnimateScript>())
             out.push_back(a);
         }
         return out;
       }()) {
    anim->playAnimateLoop("Walk");
  }
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 60 == 0) {
      single->toast("Hello");
      queued->toast("Queued");
    }
    benchmark::DoNotOptimize(world.frame(kFrame));
  }
}
BENCHMARK(BM_FrameWithToastsAndAnimations);

}  // namespace
}  // namespace Assets::Scripts::UUtility::Bench
