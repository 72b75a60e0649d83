// The shared building blocks of the example scenes.
#include "app/examples/ExampleLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"

namespace app::examples {

namespace {
constexpr engine::Color kBackground{0.99f, 0.95f, 0.84f, 1.0f};
constexpr float kPillWidth = 200.0f;
constexpr float kPillHeight = 64.0f;
constexpr int kTitleSize = 30;
constexpr int kHintSize = 18;
constexpr int kCaptionSize = 22;
}  // namespace

void place(engine::GameObject& object, float x, float y, float w, float h) {
  object.transform().setSize({w, h});
  object.transform().setLocalPosition(
      {x + w / 2.0f - kLayoutWidth / 2.0f, kLayoutHeight / 2.0f - (y + h / 2.0f), 0.0f});
}

engine::GameObject& placed(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h) {
  engine::GameObject& made = parent.world().createObject(name, &parent);
  place(made, x, y, w, h);
  return made;
}

engine::ui::Text& label(engine::GameObject& object, std::string text, int size, engine::Color color) {
  auto& t = object.addComponent<engine::ui::Text>(std::move(text), size);
  t.setAlignment(engine::TextAlign::MiddleCenter);
  t.setColor(color);
  return t;
}

engine::GameObject& exampleCanvas(engine::World& world, const std::string& title, const std::string& hint) {
  engine::GameObject& canvas = world.createObject("Canvas");
  canvas.addComponent<engine::ui::Canvas>();
  auto& scaler = canvas.addComponent<engine::ui::CanvasScaler>();
  scaler.setReferenceResolution({kLayoutWidth, kLayoutHeight});
  scaler.setMatchWidthOrHeight(0.5f);
  canvas.addComponent<engine::ui::GraphicRaycaster>();
  auto& background = placed(canvas, "ImageBackground", 0, 0, kLayoutWidth, kLayoutHeight)
                         .addComponent<engine::ui::Image>();
  background.setColor(kBackground);
  background.setRaycastTarget(false);
  label(placed(canvas, "TextTitle", 20, 20, 440, 50), title, kTitleSize);
  label(placed(canvas, "TextHint", 20, 70, 440, 50), hint, kHintSize);
  return canvas;
}

engine::GameObject& pillButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                               float x, float y, std::function<void()> onClick) {
  engine::GameObject& button = placed(parent, name, x, y, kPillWidth, kPillHeight);
  button.addComponent<engine::ui::Image>(parent.world().resources().loadSprite("gfx/ui/ButtonPill"));
  button.addComponent<engine::ui::Button>().onClick().add(std::move(onClick));
  engine::GameObject& text = parent.world().createObject("Text", &button);
  text.transform().setSize({kPillWidth, kPillHeight});
  label(text, caption, kCaptionSize, {1, 1, 1, 1});
  return button;
}

}  // namespace app::examples
