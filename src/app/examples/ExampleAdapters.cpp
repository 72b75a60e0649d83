// "ExampleAdapters": a 540 x 864 portrait design in world space, shown whole through the
// camera's viewport on the 480 x 800 screen, beside a canvas whose scaler match an
// adapter chooses; the values the adapters set are written on screen.
#include <string>

#include "app/examples/ExampleLayout.h"
#include "app/examples/ExampleParts.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/world/World.h"
#include "library/convert/CConvert.h"
#include "toolkit/adapter/MCamera540x864Script.h"
#include "toolkit/adapter/MCanvasOld480x800Script.h"

namespace app::examples {

namespace {

using namespace Assets::Scripts::UUtility;
using Assets::Scripts::CUtility::CConvert;
using Assets::Scripts::CUtility::CValue;

std::string number(float value) { return CConvert::toString(CValue(value)); }

// Writes the main camera's viewport and the canvas scaler's match into its text.
class AdapterReport : public engine::Behaviour {
 protected:
  void onGUI() override {
    const engine::Camera* camera = engine::Camera::main(world());
    auto* scaler = gameObject().parent()->getComponent<engine::ui::CanvasScaler>();
    auto* text = getComponent<engine::ui::Text>();
    if (!camera || !scaler || !text) return;
    const engine::RectF v = camera->viewport();
    text->setText("screen " + std::to_string(world().screen().width()) + " x " +
                  std::to_string(world().screen().height()) + "\nviewport (" + number(v.x) + ", " +
                  number(v.y) + ", " + number(v.w) + ", " + number(v.h) + ")\ncanvas match " +
                  number(scaler->matchWidthOrHeight()));
  }
};

void buildAdapters(engine::World& world) {
  engine::GameObject& cameraObject = world.createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.setOrthographicSize(4.32f);  // 864 design pixels at 100 per unit
  camera.setBackgroundColor({0.25f, 0.25f, 0.3f, 1.0f});
  cameraObject.addComponent<MCamera540x864Script>();

  // The design's frame: 540 x 864 pixels painted at 100 per unit.
  engine::GameObject& design = world.createObject("SpriteDesign");
  design.addComponent<engine::SpriteRenderer>().setSprite(paintedSprite(
      540, 864,
      [](int x, int y) -> engine::Color {
        const bool edge = x < 8 || y < 8 || x >= 532 || y >= 856;
        const bool grid = x % 90 == 0 || y % 96 == 0;
        return edge   ? engine::Color{0.9f, 0.45f, 0.1f, 1}
               : grid ? engine::Color{0.85f, 0.8f, 0.7f, 1}
                      : engine::Color{0.99f, 0.95f, 0.84f, 1};
      },
      "design540x864"));

  engine::GameObject& canvas =
      exampleCanvas(world, "Screen adapters",
                    "The 540 x 864 design (orange frame) is\nshown whole, with bars where needed.");
  canvas.findChild("ImageBackground")->setActive(false);
  canvas.addComponent<MCanvasOld480x800Script>();
  label(placed(canvas, "TextReport", 40, 600, 400, 110), "", 20)
      .gameObject()
      .addComponent<AdapterReport>();
}

}  // namespace

void registerAdapterExamples(engine::World& world) {
  world.scenes().add("ExampleAdapters", buildAdapters);
}

}  // namespace app::examples
