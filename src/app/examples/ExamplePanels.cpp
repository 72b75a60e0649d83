// Example scenes of the toast and dialog panels, made from the shared panel templates:
// "ExampleToast" shows single and queued toasts, "ExampleDialog" the two dialogs.
#include "app/examples/ExampleParts.h"

#include "app/examples/ExampleLayout.h"
#include "engine/world/World.h"
#include "toolkit/lookup/UCanvasGetUtil.h"
#include "toolkit/panel/PanelToastQueueScript.h"
#include "toolkit/panel/PanelToastScript.h"
#include "toolkit/panel/PanelYesNoScript.h"
#include "toolkit/panel/PanelYesOnlyScript.h"
#include "toolkit/panel/UPanelTemplates.h"

namespace app::examples {

namespace {

using Assets::Scripts::UUtility::PanelToastQueueScript;
using Assets::Scripts::UUtility::PanelToastScript;
using Assets::Scripts::UUtility::PanelYesNoScript;
using Assets::Scripts::UUtility::PanelYesOnlyScript;
using Assets::Scripts::UUtility::UCanvasGetUtil;
using Assets::Scripts::UUtility::UPanelTemplates;

// Looks the panel up anew at each press, so the buttons can be built before the panels exist. The
// name must be that of a panel under the root canvas, and callers test the result for null before
// using it.
template <class T>
T* panel(const char* name) {
  return UCanvasGetUtil::getComponentFrom_RootCanvas<T>(name);
}

void buildToast(engine::World& world) {
  engine::GameObject& canvas =
      exampleCanvas(world, "Toasts",
                    "A single toast replaces the one on screen;\nqueued toasts wait their turn.");
  pillButton(canvas, "ButtonToast", "Single toast", 140, 180, [] {
    if (auto* p = panel<PanelToastScript>("PanelToast")) p->toast("Hello! 你好！");
  });
  pillButton(canvas, "ButtonToastLong", "Long toast", 140, 260, [] {
    if (auto* p = panel<PanelToastScript>("PanelToast"))
      p->toastLong("This one stays three seconds.");
  });
  // One press makes three calls in a row, each in a different form: text alone, a number before
  // the text, and two numbers after it. The queue panel shows them in turn, where the single toast
  // would replace one with the next.
  pillButton(canvas, "ButtonQueue", "Queue three", 140, 340, [] {
    if (auto* p = panel<PanelToastQueueScript>("PanelToastQueue")) {
      p->toast("Excellent");
      p->toast(32, "Level 3 is open");
      p->toast("Try the next puzzle", 1.0f, 0.5f);
    }
  });
  // Both panels are added after the buttons; this works because the button actions look for them
  // only when pressed.
  world.instantiate(UPanelTemplates::kPanelToastQueue, &canvas);
  world.instantiate(UPanelTemplates::kPanelToast, &canvas);
}

void buildDialog(engine::World& world) {
  engine::GameObject& canvas =
      exampleCanvas(world, "Dialogs", "A press hides the dialog, then runs its action.");
  engine::ui::Text& answer = label(placed(canvas, "TextAnswer", 20, 480, 440, 60), "", 26);
  // The actions outlive this function, so they hold a handle that can be tested instead of a bare
  // reference to the text.
  engine::Handle<engine::ui::Text> answerHandle(&answer);
  // The lambda is copied into each button's action and again into the dialog's callbacks.
  // Capturing it by reference would leave them pointing at a local that ends with buildDialog.
  auto say = [answerHandle](const std::string& text) {
    if (answerHandle) answerHandle->setText(text);
  };
  pillButton(canvas, "ButtonYesOnly", "One button", 140, 200, [say] {
    if (auto* p = panel<PanelYesOnlyScript>("PanelYesOnly")) {
      // The last argument runs after the dialog has hidden itself, and its only effect is to write
      // the answer into TextAnswer.
      p->show("Elephant", "The largest animal living on land. It drinks with its trunk.", "OK",
              [say] { say("Acknowledged"); });
    }
  });
  pillButton(canvas, "ButtonYesNo", "Two buttons", 140, 290, [say] {
    if (auto* p = panel<PanelYesNoScript>("PanelYesNo")) {
      // The two callbacks follow the order of the two captions: the yes action first, then the no
      // action.
      p->show(
          "Start again?", "The pieces will be shuffled.", "Yes", "No",
          [say] { say("You said yes"); }, [say] { say("You said no"); });
    }
  });
  world.instantiate(UPanelTemplates::kPanelYesOnly, &canvas);
  world.instantiate(UPanelTemplates::kPanelYesNo, &canvas);
}

}  // namespace

void registerPanelExamples(engine::World& world) {
  // The templates are registered together with the scenes, not inside a builder, because both
  // builders instantiate them and either scene may be the first one opened.
  UPanelTemplates::registerAll(world.resources());
  world.scenes().add("ExampleToast", buildToast);
  world.scenes().add("ExampleDialog", buildDialog);
}

}  // namespace app::examples
