// "ExampleToggle": the sound button's picture toggle and the next button's picture cycle.
// "ExampleFlipBook": a walking figure steered by the joystick, a spinning image, a sprite
// cycle, a named animation counting its cycles and a scrolling text box.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/examples/ExampleLayout.h"
#include "app/examples/ExampleParts.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "toolkit/anim/UIJoystickScript.h"
#include "toolkit/anim/UIScrollTextScript.h"
#include "toolkit/anim/UImageRepeatAnimateScript.h"
#include "toolkit/anim/UImageRotateScript.h"
#include "toolkit/anim/UImageToggleScript.h"
#include "toolkit/anim/USpriteCustomAnimateScript.h"
#include "toolkit/anim/USpriteRepeatAnimateScript.h"
#include "toolkit/anim/USpriteWalkScript.h"

namespace app::examples {

namespace {

using namespace Assets::Scripts::UUtility;
using Assets::Scripts::CUtility::CEnumDirection;
using engine::Color;
using engine::GameObject;

constexpr float kCameraSize = 4.0f;       // 800 px / 8 units: 100 px per world unit
constexpr float kPixelsPerUnit = 100.0f;  // of the painted and loaded sprites
constexpr float kWalkSpeed = 1.5f;        // world units per second at full stick
// The 480 px layout is 4.8 units wide, so its edge is at 2.4. Stopping at 1.9 leaves 50 px, more
// than the 24 px half width of the figure.
constexpr float kWalkLimitX = 1.9f;
// In design pixels the walker's centre stays between y 310 (400 - 90) and y 540 (400 + 140). With
// a half height of 32 px its feet end at 572, above the joystick that starts at 590.
constexpr float kWalkTop = 0.9f, kWalkBottom = -1.4f;
constexpr float kDeadZone = 0.2f;

// World point under a design pixel (top-left origin), for a camera at the origin.
engine::Vec3 worldAt(float x, float y) {
  // Design y grows downward and world y upward, hence the reversed subtraction. The walker's point
  // (240, 420) becomes (0, -0.2).
  return {(x - kLayoutWidth / 2.0f) / kPixelsPerUnit, (kLayoutHeight / 2.0f - y) / kPixelsPerUnit,
          0.0f};
}

// The sprite may be null, as it is for "SpriteNamed"; the renderer is added all the same and can
// be given a picture later.
GameObject& worldSprite(engine::World& world, const std::string& name, float x, float y,
                        std::shared_ptr<const engine::Sprite> sprite) {
  GameObject& object = world.createObject(name);
  object.transform().setLocalPosition(worldAt(x, y));
  object.addComponent<engine::SpriteRenderer>().setSprite(std::move(sprite));
  return object;
}

// A little figure: head, shirt and two legs that swing; the eyes look the way it walks.
std::shared_ptr<const engine::Sprite> figure(CEnumDirection direction, int step) {
  const Color shirt{0.20f, 0.55f, 0.85f, 1.0f}, skin{0.98f, 0.80f, 0.62f, 1.0f},
      ink{0.2f, 0.15f, 0.1f, 1.0f};
  // The shift moves both eyes 5 px towards the side the figure faces; facing up or down leaves
  // them centred.
  const int eyeShift = direction == CEnumDirection::Left    ? -5
                       : direction == CEnumDirection::Right ? 5
                                                            : 0;
  const bool back = direction == CEnumDirection::Up;
  return paintedSprite(
      48, 64,
      [=](int x, int y) -> Color {
        // The tests run from head to legs and the first match decides the pixel. The head is a
        // disc of radius 11 (121 is 11 squared) around (24, 14), so it covers rows 3 to 25 and
        // meets the shirt at row 26.
        const float hx = static_cast<float>(x - 24), hy = static_cast<float>(y - 14);
        if (hx * hx + hy * hy <= 121.0f) {
          // Each eye is one row high and three pixels wide, around x 20 and 28. Facing right moves
          // the outer eye to 32 to 34, the last columns inside the head on that row, so a larger
          // shift would cut it off.
          const bool eye = !back && y == 13 &&
                           (std::abs(x - 20 - eyeShift) <= 1 || std::abs(x - 28 - eyeShift) <= 1);
          return eye ? ink : (back ? Color{0.45f, 0.3f, 0.15f, 1} : skin);
        }
        if (y >= 26 && y < 46 && x >= 13 && x < 35) return shirt;
        // Step 0 moves the legs inward to x 19 to 24 and 23 to 28, which merge into one shape.
        // Step 1 moves them outward to 13 to 18 and 29 to 34, as wide as the shirt, so alternating
        // the two looks like a stride.
        const int swing = step == 0 ? 3 : -3;
        if (y >= 46 && y < 62 &&
            ((x >= 16 + swing && x < 22 + swing) || (x >= 26 - swing && x < 32 - swing)))
          return ink;
        return {0, 0, 0, 0};
      },
      "figure");
}

// The inner edge is a fraction of the radius: 0 fills the whole disc, as both callers here want,
// and 0.5 would leave a hole half as wide as the picture.
std::shared_ptr<const engine::Sprite> ring(int size, Color color, float inner) {
  return paintedSprite(
      size, size,
      [=](int x, int y) -> Color {
        const float half = static_cast<float>(size) / 2.0f;
        // Adding 0.5 measures from pixel centres and keeps the disc symmetric: at size 70 the
        // first and last columns lie at -34.5 and +34.5 from the middle.
        const float d =
            std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half) /
            half;
        return d <= 1.0f && d >= inner ? color : Color{0, 0, 0, 0};
      },
      "ring");
}

// Turns the joystick's vector into the figure's direction and position.
class WalkerDriver : public engine::Behaviour {
 public:
  // Set by buildFlipBook once the joystick exists, which is after this driver is added. While it
  // is empty, update leaves the figure alone.
  engine::Handle<UIJoystickScript> PJoystick;

 protected:
  // Runs each frame and needs a USpriteWalkScript on the same object. The walk script gets the
  // direction and whether to animate, while the position is changed here.
  void update(float dt) override {
    auto* walk = getComponent<USpriteWalkScript>();
    if (!PJoystick || !walk) return;
    const engine::Vec3 v = PJoystick->InputVector();
    // Below a length of 0.2 the stick counts as released: the legs stop, and the figure keeps its
    // place and the direction it last faced.
    if (v.length() < kDeadZone) {
      walk->setIsAnimate(false);
      return;
    }
    walk->setIsAnimate(true);
    // The larger component picks one of four directions: (0.8, -0.3) faces right. A tie goes to
    // the vertical branch, so (0.5, 0.5) faces up.
    if (std::fabs(v.x) > std::fabs(v.y)) {
      walk->setCEnumDirection(v.x > 0 ? CEnumDirection::Right : CEnumDirection::Left);
    } else {
      walk->setCEnumDirection(v.y > 0 ? CEnumDirection::Up : CEnumDirection::Down);
    }
    // The step uses the whole vector, so the figure can move diagonally although its pictures face
    // only four ways. Scaling by dt keeps the speed independent of the frame rate: at full stick a
    // frame of 1/60 s moves it 0.025 units, or 2.5 px.
    engine::Vec3 p = transform().localPosition() + v * (kWalkSpeed * dt);
    // Each axis is limited by itself, so a figure pushed diagonally against a border still slides
    // along it.
    p.x = std::clamp(p.x, -kWalkLimitX, kWalkLimitX);
    p.y = std::clamp(p.y, kWalkBottom, kWalkTop);
    transform().setLocalPosition(p);
  }
};

void buildToggle(engine::World& world) {
  engine::Resources& res = world.resources();
  GameObject& canvas = exampleCanvas(
      world, "Toggles and cycles",
      "Press the sound button to switch its picture;\nthe next button cycles while it animates.");
  GameObject& sound = placed(canvas, "ButtonSound", 184, 180, 112, 112);
  sound.addComponent<engine::ui::Image>(res.loadSprite("gfx/ui/ButtonSoundOn"));
  auto& toggle = sound.addComponent<UImageToggleScript>();
  toggle.PSpriteOn = res.loadSprite("gfx/ui/ButtonSoundOn");
  toggle.PSpriteOff = res.loadSprite("gfx/ui/ButtonSoundOff");
  // The listener is bound to the toggle component itself, so the toggle has to be added before the
  // button is wired.
  sound.addComponent<engine::ui::Button>().onClick().add(&toggle, &UImageToggleScript::switchImage);

  GameObject& next = placed(canvas, "ButtonNext", 184, 360, 112, 112);
  next.addComponent<engine::ui::Image>(res.loadSprite("gfx/ui/ButtonNext"));
  auto& cycle = next.addComponent<UImageRepeatAnimateScript>();
  cycle.FrameDuration = 0.3f;
  // Index 0 is the picture the image starts with, and the Start / stop button returns to it.
  cycle.Sprites = {res.loadSprite("gfx/ui/ButtonNext"), res.loadSprite("gfx/ui/ButtonNextLit1"),
                   res.loadSprite("gfx/ui/ButtonNextLit2"),
                   res.loadSprite("gfx/ui/ButtonNextLit3")};
  engine::Handle<UImageRepeatAnimateScript> cycleHandle(&cycle);
  pillButton(canvas, "ButtonStartStop", "Start / stop", 140, 520, [cycleHandle] {
    if (!cycleHandle) return;
    // The script is asked for its state at each press, so the button keeps no flag of its own that
    // could disagree. The cycle is stopped before picture 0 is set, so that it does not go on to
    // replace it.
    if (cycleHandle->getIsAnimate()) {
      cycleHandle->stopAnimate();
      cycleHandle->setImageByIndex(0);
    } else {
      cycleHandle->playAnimate();
    }
  });
}

void buildFlipBook(engine::World& world) {
  engine::Resources& res = world.resources();
  GameObject& cameraObject = world.createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.setOrthographicSize(kCameraSize);
  camera.setBackgroundColor({0.99f, 0.95f, 0.84f, 1.0f});

  GameObject& cycle =
      worldSprite(world, "SpriteCycle", 240, 200, res.loadSprite("gfx/ui/ButtonNextLit1"));
  auto& repeat = cycle.addComponent<USpriteRepeatAnimateScript>();
  repeat.FrameDuration = 0.25f;
  repeat.Sprites = {res.loadSprite("gfx/ui/ButtonNextLit1"),
                    res.loadSprite("gfx/ui/ButtonNextLit2"),
                    res.loadSprite("gfx/ui/ButtonNextLit3")};

  // It starts without a picture; the first one comes from the "Glow" animation that the posted
  // task starts.
  GameObject& named = worldSprite(world, "SpriteNamed", 400, 200, nullptr);
  auto& custom = named.addComponent<USpriteCustomAnimateScript>();
  // The name is the key by which addActionToTypeLast and playAnimateLoop refer to this entry
  // below, so all three strings must be the same.
  custom.PListAParam = {
      {"Glow",
       0.4f,
       {res.loadSprite("gfx/ui/ButtonNext"), res.loadSprite("gfx/ui/ButtonNextLit2"),
        res.loadSprite("gfx/ui/ButtonNextLit3")}}};

  GameObject& walker = worldSprite(world, "Walker", 240, 420, figure(CEnumDirection::Down, 0));
  auto& walk = walker.addComponent<USpriteWalkScript>();
  // Each direction gets step 0 (legs together) and step 1 (legs apart). All eight pictures are
  // painted once here, so walking only switches between finished sprites.
  walk.PSpriteUp1 = figure(CEnumDirection::Up, 0), walk.PSpriteUp2 = figure(CEnumDirection::Up, 1);
  walk.PSpriteDown1 = figure(CEnumDirection::Down, 0),
  walk.PSpriteDown2 = figure(CEnumDirection::Down, 1);
  walk.PSpriteLeft1 = figure(CEnumDirection::Left, 0),
  walk.PSpriteLeft2 = figure(CEnumDirection::Left, 1);
  walk.PSpriteRight1 = figure(CEnumDirection::Right, 0),
  walk.PSpriteRight2 = figure(CEnumDirection::Right, 1);
  // Added to the walker itself, because the driver finds the walk script with getComponent and
  // moves its own transform.
  auto& driver = walker.addComponent<WalkerDriver>();

  GameObject& canvas =
      exampleCanvas(world, "Sprites and flip-books", "Drag the joystick to walk the figure.");
  canvas.findChild("ImageBackground")->setActive(false);  // the camera's background shows
  GameObject& spinner = placed(canvas, "ImageSpin", 30, 144, 112, 112);
  spinner.addComponent<engine::ui::Image>(res.loadSprite("gfx/ui/ButtonShuffle"));
  spinner.addComponent<UImageRotateScript>().PRotateSpeed = 2.0f;
  engine::ui::Text& cycles =
      label(placed(canvas, "TextCycles", 330, 262, 140, 30), "cycles: 0", 18);

  GameObject& stick = placed(canvas, "ImgBg", 40, 590, 160, 160);
  auto& stickImage =
      stick.addComponent<engine::ui::Image>(ring(160, {0.22f, 0.16f, 0.10f, 0.35f}, 0.0f));
  auto& joystick = stick.addComponent<UIJoystickScript>();
  joystick.radius = 50;
  GameObject& knob = world.createObject("ImgJoystick", &stick);
  knob.transform().setSize({70, 70});
  auto& knobImage =
      knob.addComponent<engine::ui::Image>(ring(70, {0.20f, 0.55f, 0.85f, 1.0f}, 0.0f));
  // The knob lies over the disc. Taking no pointer hits, it lets a press on it reach the disc,
  // whose object carries the joystick script.
  knobImage.setRaycastTarget(false);
  joystick.ImgBg = &stickImage;
  joystick.ImgJoystick = &knobImage;
  // This closes the link left open above: the walker was built before the canvas, so its driver
  // could not be given the joystick then.
  driver.PJoystick = &joystick;

  GameObject& box = placed(canvas, "ScrollText", 250, 540, 200, 250);
  GameObject& area = world.createObject("ScrollRect", &box);
  area.transform().setSize({200, 250});
  area.addComponent<engine::ui::Image>().setColor({1, 1, 1, 0.8f});
  GameObject& lines = world.createObject("Text", &area);
  lines.transform().setSize({190, 240});
  label(lines, "", 10).setAlignment(engine::TextAlign::UpperLeft);
  // The script is handed no references here, unlike the joystick; the box, the area and the text
  // are in place before it is added.
  auto& scroll = box.addComponent<UIScrollTextScript>();

  // After the builder: the behaviours are awake and their pictures registered.
  engine::Handle<engine::ui::Text> cyclesHandle(&cycles);
  // The counter must outlive this function and be one value for every copy of the callback, so it
  // is held by a shared pointer. The increment comes before the text is made, so the first cycle
  // turns "cycles: 0" into "cycles: 1".
  auto count = std::make_shared<int>(0);
  custom.addActionToTypeLast("Glow", [cyclesHandle, count] {
    if (cyclesHandle) cyclesHandle->setText("cycles: " + std::to_string(++*count));
  });
  engine::Handle<USpriteCustomAnimateScript> customHandle(&custom);
  engine::Handle<UIScrollTextScript> scrollHandle(&scroll);
  // The counting action is already registered when the loop starts, so the first cycle is counted
  // too. Handles are captured because the objects may be gone by the time the task runs.
  world.post([customHandle, scrollHandle] {
    if (customHandle) customHandle->playAnimateLoop("Glow");
    if (scrollHandle) scrollHandle->testResize();
  });
}

}  // namespace

void registerPictureExamples(engine::World& world) {
  world.scenes().add("ExampleToggle", buildToggle);
  world.scenes().add("ExampleFlipBook", buildFlipBook);
}

}  // namespace app::examples
