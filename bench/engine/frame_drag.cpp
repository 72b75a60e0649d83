// CPU time of one engine frame (input, lifecycle, tweens, draw-list building) for a puzzle-
// like screen: 20 sprites, 10 texts, and one picture dragged by the pointer every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"

namespace {

using namespace engine;

// Times engine frames on a scene of one board with 20 pieces and 10 labels while a held pointer
// keeps moving. The pieces share one plain 480 x 640 texture, each showing its own 120 x 128 cell.
// The benchmark builds the world, steps one frame, presses the first piece in a second, then
// pushes one move before each timed frame, so input has to reach the piece's handlers through the
// world.
std::shared_ptr<const Sprite> pictureSprite() {
  auto image = std::make_shared<Texture>();
  image->width = 480;
  image->height = 640;
  image->rgba.assign(480u * 640u * 4u, 200);
  image->id = Resources::nextImageId();
  return Sprite::whole(image);
}

void buildScreen(World& world) {
  auto sprite = pictureSprite();
  world.build([&] {
    GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<ui::Canvas>();
    canvas.addComponent<ui::CanvasScaler>();
    canvas.addComponent<ui::GraphicRaycaster>();
    GameObject& board = canvas.addChild("GroupImage");
    board.transform().setSize({480, 640});
    for (int i = 0; i < 20; ++i) {
      GameObject& piece = board.addChild("ImagePiece" + std::to_string(i));
      piece.transform().setSize({120, 128});
      // Cell centres measured from the board's middle: piece 0 sits at (-180, -256), piece 5
      // (column 1, row 1) at (-60, -128), piece 19 at (180, 256).
      piece.transform().setLocalPosition(
          {-180.0f + 120.0f * (i % 4), -256.0f + 128.0f * (i / 4), 0});
      piece.addComponent<ui::Image>(
          Sprite::create(sprite->texture, {120.0f * (i % 4), 128.0f * (i / 4), 120, 128}));
      if (i == 0) {
        auto& trigger = piece.addComponent<ui::EventTrigger>();
        // The handlers outlive this loop pass, so they hold a handle and look the piece up on each
        // event, doing nothing when it yields null.
        Handle<GameObject> self(&piece);
        auto follow = [self](PointerEventData& d) {
          if (GameObject* o = self.get())
            o->transform().setPosition({d.position.x, d.position.y, 0});
        };
        trigger.on(PointerEventType::Down).add([self](PointerEventData&) {
          if (GameObject* o = self.get()) o->setAsLastSibling();
        });
        trigger.on(PointerEventType::Drag).add(follow);
      }
    }
    for (int i = 0; i < 10; ++i) {
      GameObject& label = canvas.addChild("Text" + std::to_string(i));
      label.transform().setSize({200, 40});
      label.transform().setLocalPosition({0, 340.0f - 20.0f * i, 0});
      label.addComponent<ui::Text>("Level " + std::to_string(i) + " / 12", 24);
    }
  });
}

InputEvent pointer(PointerPhase phase, float x, float y) { return PointerEvent{phase, x, y}; }

void BM_FrameWithDrag(benchmark::State& state) {
  World world;
  buildScreen(world);
  world.frame(1.0f / 30.0f);
  // The first piece rests at design (60, 656); press it and drag it in a circle.
  world.pushInput(pointer(PointerPhase::Down, 60, 656));
  world.frame(1.0f / 30.0f);
  std::size_t items = 0;
  int step = 0;
  for (auto _ : state) {
    const float a = static_cast<float>(step++) * 0.1f;
    // The path stays within x 90 to 390 and y 250 to 550, about 63 steps a turn. No Up is ever
    // pushed, so the one press lasts through the whole run.
    world.pushInput(pointer(PointerPhase::Move, 240 + 150 * std::cos(a), 400 + 150 * std::sin(a)));
    items = world.frame(1.0f / 30.0f).items.size();
    benchmark::DoNotOptimize(items);
  }
  state.counters["draw_items"] = static_cast<double>(items);
}
BENCHMARK(BM_FrameWithDrag)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
