// example_null_backend: the engine core alone, on the null backend, linking no platform library.
// Builds a one-button scene, presses the button with queued pointer events, runs a second of
// frames and prints what happened: the smallest whole program the engine makes.
#include <cstdio>

#include "engine/platform/NullBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"

int main() {
  engine::NullBackend backend;
  engine::WorldConfig config;
  config.storeFileName.clear();  // preferences in memory: this program leaves no files
  config.audio = &backend.audio();
  engine::World world(config);

  int clicks = 0;
  world.scenes().add("OneButton", [&clicks](engine::World& w) {
    engine::GameObject& canvas = w.createObject("Canvas");
    canvas.addComponent<engine::ui::Canvas>();
    canvas.addComponent<engine::ui::GraphicRaycaster>();
    engine::GameObject& button = canvas.addChild("ButtonPlay");
    button.transform().setSize({160, 90});
    button.addComponent<engine::ui::Image>();
    button.addComponent<engine::ui::Button>().onClick().add([&clicks] { ++clicks; });
  });
  world.loadScene("OneButton");

  // design pixel (240, 400) is the centre of the 480 x 800 layout, where the button sits
  world.pushInput(engine::PointerEvent{engine::PointerPhase::Down, 240, 400});
  world.pushInput(engine::PointerEvent{engine::PointerPhase::Up, 240, 400});
  std::vector<engine::InputEvent> events;
  for (int frame = 0; frame < 30; ++frame) {
    backend.pollEvents(events);
    for (const engine::InputEvent& e : events) world.pushInput(e);
    events.clear();
    backend.render(world.frame(1.0f / 30.0f));
  }
  std::printf("clicks %d, frames %llu, items in the last frame %zu\n", clicks,
              static_cast<unsigned long long>(backend.framesRendered()),
              backend.lastFrame().items.size());
  return clicks == 1 ? 0 : 1;
}
