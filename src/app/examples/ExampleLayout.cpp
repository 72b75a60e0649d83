// The shared building blocks of the example scenes.
#include "app/examples/ExampleLayout.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"

namespace app::examples {

namespace {
// Makes the pieces that the example scenes are put together from. placed() creates a child and
// positions it through place(), and label() gives an object its centred text; exampleCanvas() and
// pillButton() are built on both, so a change to either reaches the scenes' titles and buttons
// alike. These four return references to what they made, for the caller to extend. paintedSprite()
// stands apart: it needs no world and returns a sprite that its holders share.
constexpr engine::Color kBackground{0.99f, 0.95f, 0.84f, 1.0f};
constexpr float kPillWidth = 200.0f;
constexpr float kPillHeight = 64.0f;
constexpr int kTitleSize = 30;
constexpr int kHintSize = 18;
constexpr int kCaptionSize = 22;
}  // namespace

void place(engine::GameObject& object, float x, float y, float w, float h) {
  engine::placeInDesignRect(object, x, y, w, h);
}

engine::GameObject& placed(engine::GameObject& parent, const std::string& name, float x, float y,
                           float w, float h) {
  engine::GameObject& made = parent.world().createObject(name, &parent);
  place(made, x, y, w, h);
  return made;
}

engine::ui::Text& label(engine::GameObject& object, std::string text, int size,
                        engine::Color color) {
  auto& t = object.addComponent<engine::ui::Text>(std::move(text), size);
  t.setAlignment(engine::TextAlign::MiddleCenter);
  t.setColor(color);
  return t;
}

engine::GameObject& exampleCanvas(engine::World& world, const std::string& title,
                                  const std::string& hint) {
  engine::GameObject& canvas = world.createObject("Canvas");
  canvas.addComponent<engine::ui::Canvas>();
  auto& scaler = canvas.addComponent<engine::ui::CanvasScaler>();
  scaler.setReferenceResolution({kLayoutWidth, kLayoutHeight});
  scaler.setMatchWidthOrHeight(0.5f);
  canvas.addComponent<engine::ui::GraphicRaycaster>();
  // The adapter example looks this child up by name to switch it off, so the name has to stay as
  // it is.
  auto& background = placed(canvas, "ImageBackground", 0, 0, kLayoutWidth, kLayoutHeight)
                         .addComponent<engine::ui::Image>();
  background.setColor(kBackground);
  // The image covers the whole layout and would otherwise be a target for pointer hits itself.
  background.setRaycastTarget(false);
  label(placed(canvas, "TextTitle", 20, 20, 440, 50), title, kTitleSize);
  label(placed(canvas, "TextHint", 20, 70, 440, 50), hint, kHintSize);
  return canvas;
}

engine::GameObject& pillButton(engine::GameObject& parent, const std::string& name,
                               const std::string& caption, float x, float y,
                               std::function<void()> onClick) {
  engine::GameObject& button = placed(parent, name, x, y, kPillWidth, kPillHeight);
  button.addComponent<engine::ui::Image>(
      parent.world().resources().loadSprite("gfx/ui/ButtonPill"));
  button.addComponent<engine::ui::Button>().onClick().add(std::move(onClick));
  // Not made with placed(), whose rectangles are meant for a parent as large as the layout. Here
  // the parent is the 200 x 64 pill, and giving the caption the same size lets its centred text
  // sit in the middle.
  engine::GameObject& text = parent.world().createObject("Text", &button);
  text.transform().setSize({kPillWidth, kPillHeight});
  label(text, caption, kCaptionSize, {1, 1, 1, 1});
  return button;
}

std::shared_ptr<const engine::Sprite> paintedSprite(
    int width, int height, const std::function<engine::Color(int x, int y)>& paint,
    const std::string& name) {
  auto image = std::make_shared<engine::Texture>();
  image->width = width;
  image->height = height;
  image->path = name;
  // Every painted image asks for an id of its own, even when two share a name.
  image->id = engine::Resources::nextImageId();
  // Four bytes per pixel, so 540 x 864 needs 1866240. The cast comes first so that the product is
  // not computed in int.
  image->rgba.resize(static_cast<std::size_t>(width) * height * 4);
  auto channel = [](float v) {
    // Clamps first, because converting a float outside the byte's range is undefined. Adding 0.5
    // rounds to the nearest value: 0.25 gives 63.75 + 0.5, cut to 64.
    return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f);
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const engine::Color c = paint(x, y);
      // Rows follow one another from the top: at a width of 540, pixel (2, 1) starts at byte (540
      // + 2) * 4 = 2168.
      std::uint8_t* px = &image->rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      px[0] = channel(c.r), px[1] = channel(c.g), px[2] = channel(c.b), px[3] = channel(c.a);
    }
  }
  auto sprite = std::make_shared<engine::Sprite>();
  // Moved only after the last pixel is written, as image is null from here on; the rectangle below
  // therefore uses the parameters.
  sprite->texture = std::move(image);
  sprite->rect = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
  sprite->name = name;
  return sprite;
}

}  // namespace app::examples
