// "ExampleLookup": a small tree below the root canvas and what the lookups find in it,
// written out line by line: inactive children, missing steps, twins, copy numbers.
#include <string>

#include "app/examples/ExampleLayout.h"
#include "app/examples/ExampleParts.h"
#include "engine/scene/Behaviour.h"
#include "engine/world/World.h"
#include "toolkit/lookup/UApp.h"
#include "toolkit/lookup/UCanvasGetUtil.h"
#include "toolkit/lookup/UGameObjectUtil.h"
#include "toolkit/lookup/UGetUtil.h"

namespace app::examples {

namespace {

using namespace Assets::Scripts::UUtility;

// Turns a failed lookup into the word "none", so the report can print every result without testing
// each pointer itself.
std::string found(const engine::GameObject* object) { return object ? object->path() : "none"; }

// Fills the results text before the first frame, when the whole tree is in place.
class LookupReport : public engine::Behaviour {
 protected:
  // Each entry is a label followed by what the lookup returned at this moment. The text is written
  // once, so later changes to the tree do not show.
  void start() override {
    std::string lines;
    lines += "PanelToast > GroupBack (inactive):\n  " +
             found(UCanvasGetUtil::getGameObjectFrom_RootCanvas("PanelToast", "GroupBack")) + "\n";
    // TextToast lies below PanelToast and GroupBack, not directly under the canvas, so a search of
    // direct children by this one name does not reach it.
    lines += "TextToast by one name from the canvas:\n  " +
             found(UCanvasGetUtil::getGameObjectFrom_RootCanvas("TextToast")) + "\n";
    // No object named "Missing" is built, so the chain breaks at its second step although a
    // TextToast exists deeper in the same panel.
    lines += "PanelToast > Missing > TextToast:\n  " +
             found(UGetChildUtil::getChildGameObject(UCanvasGetUtil::getCanvas_GameObject(),
                                                     "PanelToast", "Missing", "TextToast")) +
             "\n";
    // The twins share a name and a parent, so only their tags, "first" and "second", tell which
    // one the lookup returned.
    const engine::GameObject* twin = UCanvasGetUtil::getGameObjectFrom_RootCanvas("Twin");
    lines += "First of two \"Twin\" objects has tag:\n  " +
             (twin ? twin->tag() : std::string("none")) + "\n";
    lines += "TextToast, inactive objects included:\n  " +
             found(UGetUtil::findInActiveObjectByName("TextToast")) + "\n";
    // No object of this name is in the tree; the number is read from the string alone.
    lines += "Copy number in \"Thumb (12)\": " +
             std::to_string(UGameObjectUtil::getIndexParseName("Thumb (12)")) + "\n";
    lines += std::string("A tablet-sized screen: ") + (UApp::checkIsTabletDevice() ? "yes" : "no");
    if (auto* text = getComponent<engine::ui::Text>()) text->setText(lines);
  }
};

void buildLookup(engine::World& world) {
  engine::GameObject& canvas = exampleCanvas(
      world, "Lookups",
      "Objects are found by exact name, one direct\nchild at a time, inactive children included.");
  // Only names and nesting matter for these objects: the tree is PanelToast > GroupBack >
  // TextToast, which the strings in LookupReport must match.
  engine::GameObject& panel = placed(canvas, "PanelToast", 0, 0, 10, 10);
  engine::GameObject& back = world.createObject("GroupBack", &panel);
  world.createObject("TextToast", &back);
  // Only GroupBack is switched off. TextToast gets no setActive of its own and is inactive through
  // its parent.
  back.setActive(false);
  placed(canvas, "Twin", 0, 0, 10, 10).setTag("first");
  placed(canvas, "Twin", 0, 0, 10, 10).setTag("second");
  engine::GameObject& report = placed(canvas, "TextReport", 30, 140, 420, 560);
  label(report, "", 20).setAlignment(engine::TextAlign::UpperLeft);
  // The report goes on the object that label gave its Text, because start fetches the Text from
  // its own object and writes nothing if there is none.
  report.addComponent<LookupReport>();
}

}  // namespace

void registerLookupExamples(engine::World& world) {
  world.scenes().add("ExampleLookup", buildLookup);
}

}  // namespace app::examples
