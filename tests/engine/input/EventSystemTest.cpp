// Pointer dispatch: the topmost target takes the press, events bubble to the first handler
// up the tree, drags follow the threshold, up comes before end-drag, buttons click only
// when released over themselves and become the selected object.
#include "engine/input/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/support/Probe.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Pointer, key, text and drop events are pushed into a World, a frame is run, and a journal of
// what the handlers heard is compared with the expected order. The objects made by piece write
// "name.event" entries, and run queues a batch of events for a single frame to deal with in turn.
// The journal is cleared between the steps of a test. Input positions count y downwards from the
// top of a 480 x 800 screen, while canvas positions count y upwards from its centre.
InputEvent pointer(PointerPhase phase, float x, float y, int id = 0) {
  return PointerEvent{phase, x, y, id};
}

const char* typeName(PointerEventType t) {
  switch (t) {
    case PointerEventType::Down:
      return "down";
    case PointerEventType::Up:
      return "up";
    case PointerEventType::Click:
      return "click";
    case PointerEventType::BeginDrag:
      return "beginDrag";
    case PointerEventType::Drag:
      return "drag";
    case PointerEventType::EndDrag:
      return "endDrag";
  }
  // Reached only for a value outside the enum. The switch has no default, so compilers can warn
  // when a new enumerator is not handled.
  return "?";
}

class EventSystemTest : public ::testing::Test {
 protected:
  // canvas is bound to an object inside world, so world has to stay declared above it: members are
  // initialized in order of declaration.
  EventSystemTest() : canvas(test::makeCanvas(world)) {}

  // A 100 x 100 picture centred at canvas-local (x, y) recording every pointer event.
  GameObject& piece(const std::string& name, float x, float y) {
    GameObject& o = test::makeBox(canvas, name, x, y, 100, 100);
    // The image makes the object something the pointer can hit, and the trigger gives it handlers.
    // Click is not subscribed, so no click entries appear in the journals.
    o.addComponent<ui::Image>();
    auto& trigger = o.addComponent<ui::EventTrigger>();
    for (auto t : {PointerEventType::Down, PointerEventType::Up, PointerEventType::BeginDrag,
                   PointerEventType::Drag, PointerEventType::EndDrag}) {
      // name and t are captured by value because the handler outlives this call. The fixture may
      // be captured by pointer, since it owns the world that runs the handler.
      trigger.on(t).add([this, name, t](PointerEventData& d) {
        journal.push_back(name + "." + typeName(t));
        last = d;
      });
    }
    return o;
  }
  void run(std::initializer_list<InputEvent> events) {
    // All events are queued before the frame runs, so a whole press, drag and release can take
    // place within one frame.
    for (const auto& e : events) world.pushInput(e);
    world.frame(test::kFrame);
  }

  // Declared before world and so destroyed after it: probes in the world are given this journal.
  Journal journal;
  World world;
  GameObject& canvas;
  PointerEventData last;
};

// The canvas spans the 480 x 800 screen with its origin at the centre: design pixel
// (240, 400) is canvas-local (0, 0).
TEST_F(EventSystemTest, PressDragReleaseDeliversUpBeforeEndDrag) {
  piece("A", 0, 0);
  run({pointer(PointerPhase::Down, 240, 400), pointer(PointerPhase::Move, 245, 400),
       pointer(PointerPhase::Move, 300, 420), pointer(PointerPhase::Move, 310, 430),
       pointer(PointerPhase::Up, 310, 430)});
  // The move to 245 is 5 pixels from the press and starts nothing. The move to 300 passes the
  // threshold and gives beginDrag and drag together, and the one to 310 gives the second drag.
  EXPECT_EQ(journal, (Journal{"A.down", "A.beginDrag", "A.drag", "A.drag", "A.up", "A.endDrag"}));
  EXPECT_FLOAT_EQ(last.position.x, 310.0f);
  EXPECT_FLOAT_EQ(last.position.y, 800.0f - 430.0f) << "screen positions are y up";
}

TEST_F(EventSystemTest, SmallMovesBelowThresholdAreNoDrag) {
  piece("A", 0, 0);
  // The pointer moves 4 across and 3 down, a distance of exactly 5, which still counts as a press
  // held in place.
  run({pointer(PointerPhase::Down, 240, 400), pointer(PointerPhase::Move, 244, 403),
       pointer(PointerPhase::Up, 244, 403)});
  EXPECT_EQ(journal, (Journal{"A.down", "A.up"}));
}

TEST_F(EventSystemTest, TopmostTargetWinsAndHiddenOrNonTargetsAreSkipped) {
  piece("Under", 0, 0);
  GameObject& over = piece("Over", 20, 0);  // later child: drawn on top
  // Screen x = 250 is canvas x = 10. Under spans -50 to 50 and Over -30 to 70, so both lie beneath
  // the pointer and the drawing order decides.
  run({pointer(PointerPhase::Down, 250, 400), pointer(PointerPhase::Up, 250, 400)});
  EXPECT_EQ(journal, (Journal{"Over.down", "Over.up"}));
  journal.clear();
  over.getComponent<ui::Image>()->setEnabled(false);  // a switched-off picture takes nothing
  run({pointer(PointerPhase::Down, 250, 400), pointer(PointerPhase::Up, 250, 400)});
  EXPECT_EQ(journal, (Journal{"Under.down", "Under.up"}));
  journal.clear();
  over.getComponent<ui::Image>()->setEnabled(true);
  over.getComponent<ui::Image>()->setRaycastTarget(false);
  run({pointer(PointerPhase::Down, 250, 400), pointer(PointerPhase::Up, 250, 400)});
  EXPECT_EQ(journal, (Journal{"Under.down", "Under.up"}));
  journal.clear();
  // (10, 10) is canvas (-230, 390), far from both pieces.
  run({pointer(PointerPhase::Down, 10, 10), pointer(PointerPhase::Up, 10, 10)});
  EXPECT_TRUE(journal.empty()) << "nothing under the pointer";
}

// The press goes to the nearest Down handler, else the nearest Click handler, else the nearest
// Up handler; Up goes to that object alone, wherever the pointer is released.
TEST_F(EventSystemTest, UpReachesTheObjectThatTookThePressEvenWithOnlyAnUpHandler) {
  GameObject& parent = test::makeBox(canvas, "Parent", 0, 0, 300, 300);
  parent.addComponent<ui::Image>();
  parent.addComponent<ui::EventTrigger>().on(PointerEventType::Up).add([this](PointerEventData&) {
    journal.push_back("Parent.up");
  });
  GameObject& child = test::makeBox(parent, "Child", 0, 0, 100, 100);
  child.addComponent<ui::Image>();
  auto& trigger = child.addComponent<ui::EventTrigger>();
  trigger.on(PointerEventType::Up).add([this](PointerEventData&) {
    journal.push_back("Child.up");
  });

  // The release at (20, 20) is outside the parent too, which spans 90 to 390 across. Up follows
  // the press and not the position.
  run({pointer(PointerPhase::Down, 240, 400), pointer(PointerPhase::Up, 20, 20)});
  EXPECT_EQ(journal, (Journal{"Child.up"})) << "the nearest Up handler took the press";
  journal.clear();
  // Canvas x = 100 is outside the child, which ends at 50, but inside the parent, which ends at
  // 150.
  run({pointer(PointerPhase::Down, 340, 400), pointer(PointerPhase::Up, 340, 400)});
  EXPECT_EQ(journal, (Journal{"Parent.up"}));
  journal.clear();
  // The child's Up handler is nearer, but the whole chain is searched for a Down handler first, so
  // the press goes to the parent.
  parent.addComponent<ui::Button>();  // a Down handler above wins over the Up handler below
  run({pointer(PointerPhase::Down, 240, 400), pointer(PointerPhase::Up, 240, 400)});
  EXPECT_EQ(journal, (Journal{"Parent.up"})) << "the button's object took the press, not the child";
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhenReleasedOverItAndBecomesSelected) {
  GameObject& b = test::makeBox(canvas, "Button (3)", 0, 0, 200, 80);
  b.addComponent<ui::Image>();
  int clicks = 0;
  std::string selectedAtClick;
  b.addComponent<ui::Button>().onClick().add([&] {
    ++clicks;
    // The selection is read inside the click handler to show that the button is already selected
    // when its click is delivered.
    selectedAtClick = world.eventSystem().selected() ? world.eventSystem().selected()->name() : "";
  });
  GameObject& label = test::makeBox(b, "Text", 0, 0, 200, 80);
  label.addComponent<ui::Text>("Go").setRaycastTarget(true);  // hits bubble up to the button

  // The release is about 14 pixels from the press but still over the button, so moving alone does
  // not cancel a click.
  run({pointer(PointerPhase::Down, 240, 400), pointer(PointerPhase::Up, 250, 410)});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(selectedAtClick, "Button (3)");
  // (20, 20) is outside the button, which spans 140 to 340 across and 360 to 440 down.
  run({pointer(PointerPhase::Down, 240, 400), pointer(PointerPhase::Move, 20, 20),
       pointer(PointerPhase::Up, 20, 20)});
  EXPECT_EQ(clicks, 1) << "released elsewhere: no click";
  run({pointer(PointerPhase::Down, 20, 20), pointer(PointerPhase::Up, 20, 20)});
  EXPECT_EQ(world.eventSystem().selected(), nullptr) << "a press on nothing clears the selection";
  // The same press and release clicked at the start of the test, so an unchanged count is due to
  // this switch.
  b.getComponent<ui::Button>()->setInteractable(false);
  run({pointer(PointerPhase::Down, 240, 400), pointer(PointerPhase::Up, 240, 400)});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, GroupAlphaCanBlockRaycastsOrInteraction) {
  piece("Under", 0, 0);
  GameObject& group = test::makeBox(canvas, "Group", 0, 0, 480, 800);
  auto& g = group.addComponent<ui::CanvasGroup>();
  GameObject& cover = test::makeBox(group, "Cover", 0, 0, 480, 800);
  cover.addComponent<ui::Image>();
  bool coverClicked = false;
  cover.addComponent<ui::Button>().onClick().add([&] { coverClicked = true; });
  // With raycasts let through, the cover on top is passed over although it has an image and a
  // button.
  g.setBlocksRaycasts(false);
  run({pointer(PointerPhase::Down, 240, 400), pointer(PointerPhase::Up, 240, 400)});
  EXPECT_EQ(journal, (Journal{"Under.down", "Under.up"}));
  journal.clear();
  g.setBlocksRaycasts(true);
  // This switch does not open the way to what lies below: the cover is still hit, but its button
  // does not react and Under hears nothing.
  g.setInteractable(false);
  run({pointer(PointerPhase::Down, 240, 400), pointer(PointerPhase::Up, 240, 400)});
  EXPECT_TRUE(journal.empty()) << "the cover still catches the pointer";
  EXPECT_FALSE(coverClicked);
}

TEST_F(EventSystemTest, CanvasWithoutRaycasterGetsNoEvents) {
  piece("A", 0, 0);
  // The piece and its handlers stay as they are; without an enabled raycaster the canvas offers
  // nothing to hit.
  canvas.getComponent<ui::GraphicRaycaster>()->setEnabled(false);
  run({pointer(PointerPhase::Down, 240, 400), pointer(PointerPhase::Up, 240, 400)});
  EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, HandlerDestroyedMidDragStopsGettingEvents) {
  GameObject& a = piece("A", 0, 0);
  // The gesture is left open at the end of this frame, so the event system has to remember the
  // pressed object from one frame to the next.
  run({pointer(PointerPhase::Down, 240, 400), pointer(PointerPhase::Move, 280, 400)});
  a.destroy();
  // A frame runs between the destroy call and the later events, which must then reach nobody: no
  // further drag, no up and no endDrag.
  world.frame(test::kFrame);
  run({pointer(PointerPhase::Move, 300, 400), pointer(PointerPhase::Up, 300, 400)});
  EXPECT_EQ(journal, (Journal{"A.down", "A.beginDrag", "A.drag"}));
}

TEST_F(EventSystemTest, TwoFingersDragTwoPiecesIndependently) {
  piece("Left", -120, 0);
  piece("Right", 120, 0);
  // The pieces are centred at screen x 120 and 360. Pointer 1 moves 100 pixels and drags Left;
  // pointer 2 stays put, so Right gets an up without an endDrag, and its release leaves the drag
  // of Left running.
  run({pointer(PointerPhase::Down, 120, 400, 1), pointer(PointerPhase::Down, 360, 400, 2),
       pointer(PointerPhase::Move, 120, 300, 1), pointer(PointerPhase::Up, 360, 400, 2),
       pointer(PointerPhase::Up, 120, 300, 1)});
  EXPECT_EQ(journal, (Journal{"Left.down", "Right.down", "Left.beginDrag", "Left.drag", "Right.up",
                              "Left.up", "Left.endDrag"}));
}

TEST_F(EventSystemTest, KeysReachBehavioursAndThePolledState) {
  world.createObject("K").addComponent<test::Probe>(journal);
  world.pushInput(KeyEvent{Key::Escape, true});
  world.pushInput(TextEvent{"é"});
  world.frame(test::kFrame);
  // The entry is searched for and not compared with the whole journal, so other callbacks the
  // probe records do not matter.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "K.keyDown Escape"), journal.end());
  EXPECT_TRUE(world.input().getKeyDown(Key::Escape));
  EXPECT_TRUE(world.input().getKey(Key::Escape));
  EXPECT_FALSE(world.input().getKey(Key::Return));
  EXPECT_EQ(world.input().text(), "é");
  world.frame(test::kFrame);
  // getKeyDown is true just in the frame of the press, while getKey stays true until the release
  // arrives.
  EXPECT_FALSE(world.input().getKeyDown(Key::Escape));
  EXPECT_TRUE(world.input().getKey(Key::Escape));
  EXPECT_EQ(world.input().text(), "") << "typed text lasts one frame";
  world.pushInput(KeyEvent{Key::Escape, false});
  world.frame(test::kFrame);
  EXPECT_TRUE(world.input().getKeyUp(Key::Escape));
  EXPECT_FALSE(world.input().getKey(Key::Escape));
}

TEST_F(EventSystemTest, AFileDropReachesEveryActiveBehaviourOnceWithAllItsPaths) {
  world.createObject("A").addComponent<test::Probe>(journal);
  GameObject& sleeping = world.createObject("Off");
  sleeping.addComponent<test::Probe>(journal);
  sleeping.setActive(false);
  world.createObject("B").addComponent<test::Probe>(journal);
  // This frame takes place before the drop so that entries from the probes' start are out of the
  // way when the journal is cleared.
  world.frame(test::kFrame);
  journal.clear();
  world.pushInput(FileDropEvent{{"/p/cat.jpg", "/p/notes.txt"}});
  world.frame(test::kFrame);
  EXPECT_EQ(journal,
            (Journal{"A.dropped /p/cat.jpg /p/notes.txt", "B.dropped /p/cat.jpg /p/notes.txt"}));
  journal.clear();
  world.frame(test::kFrame);
  EXPECT_EQ(journal, Journal{}) << "a drop is heard in one frame only";
}

}  // namespace
}  // namespace engine
