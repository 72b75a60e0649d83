// Keyboard play over a grid of buttons: Tab and the arrows move the focus in reading order
// and by direction, the ring follows the focused button, Enter and Space click it through
// the pointer path, Escape presses "ButtonReturn", and hidden or disabled controls are passed;
// draggable pieces are picked, dragged onto the next one chosen, or let go with Escape; an
// open message keeps the focus to its own button, which Escape presses.
#include "toolkit/focus/UFocusNavigator.h"

#include <gtest/gtest.h>

#include "engine/render/FrameBuilder.h"
#include "engine/script/SceneProbe.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "toolkit/support/UiFixture.h"

namespace Assets::Scripts::UUtility {
namespace {

using engine::GameObject;

class FocusTest : public ::testing::Test {
 protected:
  FocusTest() {
    // a 2 x 2 grid around the centre, and a return button at the bottom
    button("TopLeft", -100, 100);
    button("TopRight", 100, 100);
    button("BottomLeft", -100, -100);
    button("BottomRight", 100, -100);
    button("ButtonReturn", 0, -300);
    ui.world.createObject("Focus").addComponent<UFocusNavigator>();
    ui.frames(1);
  }
  ~FocusTest() override { ui.world.destroy(*ui.world.find("Focus")); }

  GameObject& button(const std::string& name, float x, float y) {
    GameObject& o = ui.add(name, &ui.canvas());
    o.transform().setLocalPosition({x, y, 0.0f});
    o.transform().setSize({80.0f, 60.0f});
    o.addComponent<engine::ui::Image>();
    o.addComponent<engine::ui::Button>().onClick().add([this, name] { clicks += name + " "; });
    return o;
  }
  void key(engine::Key pressed) {
    ui.world.pushInput(engine::KeyEvent{pressed, true});
    ui.world.pushInput(engine::KeyEvent{pressed, false});
    ui.frames(2);
  }
  std::string focusedName() {
    GameObject* f = UFocusNavigator::getInstance()->focused();
    return f ? f->name() : "none";
  }

  toolkit::test::UiWorld ui;
  std::string clicks;
};

TEST_F(FocusTest, TabWalksInReadingOrderAndArrowsMoveByDirection) {
  EXPECT_EQ(focusedName(), "none") << "no ring until a key asks for one";
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "TopLeft");
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "TopRight");
  key(engine::Key::Down);
  EXPECT_EQ(focusedName(), "BottomRight");
  key(engine::Key::Left);
  EXPECT_EQ(focusedName(), "BottomLeft");
  key(engine::Key::Left);
  EXPECT_EQ(focusedName(), "BottomLeft") << "nothing further left";
  key(engine::Key::Down);
  EXPECT_EQ(focusedName(), "ButtonReturn");
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "TopLeft") << "Tab wraps round";
  EXPECT_EQ(clicks, "");
}

TEST_F(FocusTest, ShiftTabWalksBackwardsAndWrapsRound) {
  key(engine::Key::Tab);
  ASSERT_EQ(focusedName(), "TopLeft");
  ui.world.pushInput(engine::KeyEvent{engine::Key::LeftShift, true});
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "ButtonReturn") << "backwards from the first wraps to the last";
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "BottomRight");
  ui.world.pushInput(engine::KeyEvent{engine::Key::LeftShift, false});
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "ButtonReturn") << "without Shift, Tab goes forwards again";
}

// The colour on top at a design point of this frame's drawing (boxes and pictures).
engine::Color drawnAt(engine::World& world, float x, float y) {
  engine::DrawList list;
  engine::buildDrawList(world, list);
  engine::Color top = list.clear;
  for (const engine::DrawItem& item : list.items) {
    engine::RectF r;
    engine::Color c;
    if (const auto* box = std::get_if<engine::DrawRect>(&item)) {
      r = box->dest, c = box->color;
    } else if (const auto* sprite = std::get_if<engine::DrawSprite>(&item)) {
      r = sprite->dest, c = sprite->color;
    } else {
      continue;
    }
    if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) top = c;
  }
  return top;
}

float luma(engine::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// The runs of light and dark along a row from x0 to x1: "L4" is four light pixels.
std::string bandsAlong(engine::World& world, float y, int x0, int x1) {
  std::string out;
  char last = 0;
  int run = 0;
  for (int x = x0; x != x1; x += x1 > x0 ? 1 : -1) {
    const char kind = luma(drawnAt(world, static_cast<float>(x) + 0.5f, y)) > 0.5f ? 'L' : 'D';
    if (kind == last) {
      ++run;
      continue;
    }
    if (last) out += last + std::to_string(run) + " ";
    last = kind, run = 1;
  }
  return out + last + std::to_string(run);
}

TEST_F(FocusTest, TheRingIsTwoToneAndDrawnAboveWhatCoversTheFocusedButton) {
  // a white picture covering TopLeft's right half and its surroundings, drawn after it
  GameObject& cover = ui.add("Cover", &ui.canvas());
  cover.transform().setLocalPosition({-60.0f, 100.0f, 0.0f});
  cover.transform().setSize({60.0f, 120.0f});
  cover.addComponent<engine::ui::Image>().setRaycastTarget(false);
  key(engine::Key::Tab);
  ASSERT_EQ(focusedName(), "TopLeft");
  const engine::RectF target = engine::designRect(*ui.world.find("TopLeft"));
  GameObject* area = ui.world.find("/FocusRing/Area");
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(engine::designRect(*area), target) << "the ring marks the focused button";
  const float midY = target.y + target.h / 2;
  // outwards from inside the white button: a dark edge, a light band of 4, a dark edge
  // (the light band stands out on dark pictures, the dark edges on light ones)
  EXPECT_EQ(
      bandsAlong(ui.world, midY, static_cast<int>(target.x) + 3, static_cast<int>(target.x) - 9),
      "L4 D2 L4 D2");
  // on the right edge, under the cover: the same bands, on top of it
  const int right = static_cast<int>(target.x + target.w);
  EXPECT_EQ(bandsAlong(ui.world, midY, right - 3, right + 9), "L3 D2 L4 D2 L1");
  key(engine::Key::Right);
  EXPECT_EQ(engine::designRect(*ui.world.find("/FocusRing/Area")),
            engine::designRect(*ui.world.find("TopRight")))
      << "the ring moved along";
}

TEST_F(FocusTest, EnterSpaceAndEscapePressThroughThePointerPath) {
  key(engine::Key::Tab);
  key(engine::Key::Return);
  key(engine::Key::Right);
  key(engine::Key::Space);
  key(engine::Key::Escape);
  EXPECT_EQ(clicks, "TopLeft TopRight ButtonReturn ");
}

TEST_F(FocusTest, APickedPieceIsDraggedOntoTheChosenOneOrLetGo) {
  // two draggable pieces above the grid, each reporting where a drag ended
  std::string drops;
  for (const auto& [name, x] : {std::pair{"PieceA", -100.0f}, std::pair{"PieceB", 100.0f}}) {
    GameObject& o = ui.add(name, &ui.canvas());
    o.transform().setLocalPosition({x, 300.0f, 0.0f});
    o.transform().setSize({80.0f, 80.0f});
    o.addComponent<engine::ui::Image>();
    auto& trigger = o.addComponent<engine::ui::EventTrigger>();
    trigger.on(engine::PointerEventType::BeginDrag).add([](engine::PointerEventData&) {});
    trigger.on(engine::PointerEventType::EndDrag).add([&drops, name](engine::PointerEventData& d) {
      drops += std::string(name) + "@" + std::to_string(static_cast<int>(d.position.x)) + " ";
    });
  }
  key(engine::Key::Tab);
  ASSERT_EQ(focusedName(), "PieceA");
  key(engine::Key::Return);
  EXPECT_EQ(UFocusNavigator::getInstance()->picked(), ui.world.find("PieceA"));
  ASSERT_NE(ui.world.find("/PickRing/Area"), nullptr);
  // Unlike the focus ring round it, the pick ring is brackets in the piece's corners: across
  // a corner it shows, across the middle of an edge the piece's own picture does.
  const engine::RectF piece = engine::designRect(*ui.world.find("PieceA"));
  const auto pickDrawnAt = [&](float x, float y) {
    const engine::Color c = drawnAt(ui.world, x, y);
    return c.g > 0.9f && c.b < 0.6f;
  };
  EXPECT_TRUE(pickDrawnAt(piece.x + 4, piece.y + 4));
  EXPECT_TRUE(pickDrawnAt(piece.x + piece.w - 4, piece.y + piece.h - 4));
  EXPECT_FALSE(pickDrawnAt(piece.x + 4, piece.y + piece.h / 2));
  key(engine::Key::Escape);
  EXPECT_EQ(UFocusNavigator::getInstance()->picked(), nullptr);
  EXPECT_EQ(ui.world.find("/PickRing"), nullptr);
  EXPECT_EQ(clicks, "") << "Escape let go of the pick instead of going back";

  key(engine::Key::Return);
  key(engine::Key::Right);
  key(engine::Key::Return);
  EXPECT_EQ(drops, "PieceA@340 ") << "dragged from A, released over B's centre";
  EXPECT_EQ(focusedName(), "PieceA") << "the focus follows the moved piece";
  EXPECT_EQ(UFocusNavigator::getInstance()->picked(), nullptr);
  EXPECT_EQ(clicks, "");
}

TEST_F(FocusTest, HiddenAndDisabledControlsAreSkipped) {
  ui.world.find("TopRight")->getComponent<engine::ui::Button>()->setInteractable(false);
  ui.world.find("BottomLeft")->setActive(false);
  ui.world.find("TopLeft")->getComponent<engine::ui::Image>()->setEnabled(false);  // not shown
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "BottomRight");
  // the focused control disappears: the ring goes with the focus
  ui.world.find("BottomRight")->setActive(false);
  ui.frames(1);
  EXPECT_EQ(focusedName(), "none");
  key(engine::Key::Return);
  EXPECT_EQ(clicks, "");
}

TEST_F(FocusTest, ASeeThroughButtonTakesTheFocusWithThePlateItsPressesComeFrom) {
  GameObject& place = *ui.world.find("TopLeft");
  place.getComponent<engine::ui::Image>()->setColor({1.0f, 1.0f, 1.0f, 0.0f});
  GameObject& plate = ui.add("Plate", &place);  // below the spot, wider than it
  plate.transform().setLocalPosition({0.0f, -50.0f, 0.0f});
  plate.transform().setSize({120.0f, 30.0f});
  plate.addComponent<engine::ui::Image>();
  key(engine::Key::Tab);
  ASSERT_EQ(focusedName(), "TopLeft") << "a clear picture does not hide a control";
  const engine::RectF spot = engine::designRect(place), name = engine::designRect(plate);
  const engine::RectF ring = engine::designRect(*ui.world.find("/FocusRing/Area"));
  EXPECT_EQ(ring.x, name.x);
  EXPECT_EQ(ring.y, spot.y);
  EXPECT_EQ(ring.w, name.w);
  EXPECT_EQ(ring.y + ring.h, name.y + name.h) << "the ring holds the spot and its plate";
  ui.click(name.x + 5.0f, name.y + name.h / 2);
  ui.frames(1);
  EXPECT_EQ(clicks, "TopLeft ") << "the plate presses its place";
}

TEST_F(FocusTest, AnOpenMessageKeepsTheFocusAndEscapeClosesIt) {
  // a full-screen shade over the grid and the return button, with an OK button on it
  GameObject& shade = ui.add("Shade", &ui.canvas());
  shade.transform().setSize({480.0f, 800.0f});
  shade.addComponent<engine::ui::Image>();
  GameObject& ok = button("ButtonOK", 0, 0);
  ok.setParent(&shade, false);
  ok.getComponent<engine::ui::Button>()->onClick().add([&shade] { shade.setActive(false); });
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "ButtonOK") << "the covered buttons cannot be pressed";
  key(engine::Key::Tab);
  EXPECT_EQ(focusedName(), "ButtonOK");
  key(engine::Key::Escape);
  EXPECT_FALSE(shade.activeSelf()) << "Escape pressed the message's only button";
  EXPECT_EQ(clicks, "ButtonOK ");
  key(engine::Key::Escape);
  EXPECT_EQ(clicks, "ButtonOK ButtonReturn ") << "with the message gone, Escape goes back";
}

TEST_F(FocusTest, EscapeLeavesAScreenThatALiftedTouchCloses) {
  for (const char* name : {"TopLeft", "TopRight", "BottomLeft", "BottomRight", "ButtonReturn"})
    ui.world.find(name)->setActive(false);
  GameObject& picture = ui.add("Instructions", &ui.canvas());
  picture.transform().setSize({480.0f, 800.0f});
  picture.addComponent<engine::ui::Image>();
  auto& trigger = picture.addComponent<engine::ui::EventTrigger>();
  trigger.on(engine::PointerEventType::Down).add([](engine::PointerEventData&) {});
  trigger.on(engine::PointerEventType::Up).add([this](engine::PointerEventData&) {
    clicks += "Instructions ";
  });
  key(engine::Key::Escape);
  EXPECT_EQ(clicks, "Instructions ");
}

}  // namespace
}  // namespace Assets::Scripts::UUtility
