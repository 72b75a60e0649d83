// Lookups by name below an object, below the root canvas and from the top of the scene:
// child order, inactive children, missing steps and missing arguments.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "toolkit/lookup/UCanvasGetUtil.h"
#include "toolkit/lookup/UControlUtil.h"
#include "toolkit/lookup/UGetChildUtil.h"
#include "toolkit/lookup/UGetUtil.h"
#include "toolkit/lookup/UI_RootUtil.h"
#include "toolkit/support/UiFixture.h"

using namespace Assets::Scripts::UUtility;
using engine::GameObject;
using engine::ui::Text;

namespace {

// Canvas
//   PanelToast (GroupBack inactive → TextToast with a text)
//   Twin (first, tagged "first"), Twin (second)
//   Group → Deep → Deeper → Deepest
class LookupTest : public ::testing::Test {
 protected:
  // The order of creation is the child order the tests rely on: firstTwin comes before the second
  // Twin, and its tag tells the two apart. GroupBack is switched off, so TextToast is inactive in
  // the scene although its own flag was not touched.
  LookupTest() {
    canvas = &ui.canvas();
    panel = &ui.add("PanelToast", canvas);
    back = &ui.add("GroupBack", panel);
    back->setActive(false);
    toastText = &ui.add("TextToast", back).addComponent<Text>("hello");
    firstTwin = &ui.add("Twin", canvas);
    firstTwin->setTag("first");
    ui.add("Twin", canvas);
    GameObject& group = ui.add("Group", canvas);
    deepest = &ui.add("Deepest", &ui.add("Deeper", &ui.add("Deep", &group)));
  }

  // Owns the world and all objects. The pointers below are plain references into it and are valid
  // as long as the fixture lives.
  toolkit::test::UiWorld ui;
  GameObject* canvas;
  GameObject* panel;
  GameObject* back;
  Text* toastText;
  GameObject* firstTwin;
  GameObject* deepest;
};

TEST_F(LookupTest, ChildLookupsFollowDirectChildrenOnly) {
  // Of two children with the same name the first in child order is returned.
  EXPECT_EQ(UGetChildUtil::getChildGameObject(canvas, "Twin"), firstTwin);
  EXPECT_EQ(UGetChildUtil::getChildGameObject(panel, "GroupBack"), back)
      << "inactive children are found";
  EXPECT_EQ(UGetChildUtil::getChildGameObject(canvas, "GroupBack"), nullptr)
      << "grandchildren are not";
  EXPECT_EQ(UGetChildUtil::getChildGameObject(canvas, "twin"), nullptr)
      << "names are case-sensitive";
  EXPECT_EQ(UGetChildUtil::getChildGameObject(nullptr, "Twin"), nullptr);

  // Each name is looked up among the direct children of the object found before it. One missing
  // step ends the walk with nullptr, even when the later names exist further down.
  EXPECT_EQ(UGetChildUtil::getChildGameObject(canvas, "Group", "Deep", "Deeper", "Deepest"),
            deepest);
  EXPECT_EQ(UGetChildUtil::getChildGameObject(canvas, "Group", "Missing", "Deeper", "Deepest"),
            nullptr);
  EXPECT_EQ(UGetChildUtil::getChildGameObject(canvas, "Group", "Deep", "Deeper")->name(), "Deeper");
  // Two names are two steps down; the component is then taken from the last object, here
  // TextToast.
  EXPECT_EQ(UGetChildUtil::getChildChildComponent<Text>(panel, "GroupBack", "TextToast"),
            toastText);
  EXPECT_EQ(UGetChildUtil::getChildComponent<Text>(panel, "GroupBack"), nullptr)
      << "no text on GroupBack";
  // The null check is part of the lookup, so the result of a failed child lookup can be passed
  // straight on.
  EXPECT_EQ(UGetChildUtil::getComponent<Text>(nullptr), nullptr);
}

TEST_F(LookupTest, RootCanvasLookups) {
  EXPECT_EQ(UCanvasGetUtil::getCanvas_GameObject(), canvas);
  EXPECT_NE(UCanvasGetUtil::getCanvas(), nullptr);
  EXPECT_EQ(UCanvasGetUtil::getGameObjectFrom_RootCanvas("PanelToast"), panel);
  // The steps below the canvas follow the same rule as the child lookups: GroupBack is found
  // although it is inactive.
  EXPECT_EQ(UCanvasGetUtil::getChildGameObjectFrom_RootCanvas("PanelToast", "GroupBack"), back);
  EXPECT_EQ(
      UCanvasGetUtil::getComponentFrom_RootCanvas<Text>("PanelToast", "GroupBack", "TextToast"),
      toastText);
  EXPECT_EQ(UCanvasGetUtil::getGameObjectFrom_RootCanvas("Deep"), nullptr)
      << "one name is one step";

  // The canvas itself has to be active, unlike the objects below it. Once it is off, even its
  // active child PanelToast can no longer be reached.
  canvas->setActive(false);
  EXPECT_EQ(UCanvasGetUtil::getGameObjectFrom_RootCanvas("PanelToast"), nullptr)
      << "inactive root canvas";
}

TEST_F(LookupTest, RootCanvasMustBeTopLevel) {
  // Renaming the top-level object leaves "Canvas" as the name of a nested object alone. That one
  // has a Canvas component too, so it is rejected for its place in the tree.
  canvas->setName("Stage");
  ui.add("Canvas", canvas).addComponent<engine::ui::Canvas>();
  EXPECT_EQ(UCanvasGetUtil::getCanvas_GameObject(), nullptr);
  EXPECT_EQ(UGetUtil::getGameObject("Canvas"), UGetChildUtil::getChildGameObject(canvas, "Canvas"))
      << "an unanchored name is found at any depth";
}

TEST_F(LookupTest, RelativesAndSearches) {
  EXPECT_EQ(UGetUtil::getParentGameObject(back), panel);
  EXPECT_EQ(UGetUtil::getParentGameObject(canvas), nullptr);
  // A parallel object is searched among the children of the source's parent. The source is not
  // left out, so asking for its own name returns it, and a top-level source has no parent to
  // search.
  EXPECT_EQ(UGetUtil::getParallelGameObject(firstTwin, "PanelToast"), panel);
  EXPECT_EQ(UGetUtil::getParallelGameObject(firstTwin, "Twin"), firstTwin)
      << "may be the source itself";
  EXPECT_EQ(UGetUtil::getParallelGameObject(canvas, "Canvas"), nullptr) << "top-level source";
  // The component comes from the direct parent: Icon is created below TextToast, which carries the
  // Text.
  EXPECT_EQ(UGetUtil::getParentComponent<Text>(&ui.add("Icon", &toastText->gameObject())),
            toastText);

  // TextToast is switched on itself, but its parent GroupBack is off, which is enough to hide it
  // from this search. findInActiveObjectByName still reaches it.
  EXPECT_EQ(UGetUtil::getGameObject("TextToast"), nullptr)
      << "the engine's find skips inactive objects";
  EXPECT_EQ(UGetUtil::findInActiveObjectByName("TextToast"), &toastText->gameObject());
  // The first name is searched in the scene, the second among its children. Going up from Deepest
  // passes Deeper and arrives at Deep, the expected object.
  EXPECT_EQ(UGetUtil::getChildGameObject("Group", "Deep"), deepest->parent()->parent());
  EXPECT_EQ(UGetUtil::findInActiveObjectByName("Nothing"), nullptr);
}

TEST_F(LookupTest, UIRootLookupsFindNothingWithoutARoot) {
  EXPECT_EQ(UI_RootUtil::getGameObjectFromUI_Root("PanelToast"), nullptr);
  // The setter ignores a failed lookup. The panel of that name below the canvas must keep its
  // state, since it does not belong to a UI root.
  UI_RootUtil::setIsActiveGameObjectFromUI_Root("PanelToast", false);
  EXPECT_TRUE(panel->activeSelf());
}

TEST_F(LookupTest, ButtonCaption) {
  GameObject& button = ui.add("ButtonYes", canvas);
  auto& element = button.addComponent<engine::ui::Button>();
  Text& caption = ui.add("Text", &button).addComponent<Text>("Yes");
  // The caption is a Text on a child of the button, not on the button itself. Both overloads, by
  // element and by object, lead to it.
  EXPECT_EQ(UControlUtil::getButtonText(&element), &caption);
  EXPECT_EQ(UControlUtil::getButtonText(&button), &caption);
  EXPECT_EQ(UControlUtil::getButton(&button), &element);
  // getText looks at the given object alone, so it does not find the caption on the child.
  EXPECT_EQ(UControlUtil::getText(&button), nullptr);
  // The cast picks the overload; a bare nullptr would fit the GameObject version as well.
  EXPECT_EQ(UControlUtil::getButtonText(static_cast<engine::ui::Button*>(nullptr)), nullptr);
}

TEST_F(LookupTest, DropdownSelectedByCaption) {
  auto& list = ui.add("DropdownLanguage", canvas).addComponent<engine::ui::Dropdown>();
  list.setOptions({"English", "日本語", "English", "中文"});
  std::vector<int> notified;
  list.onValueChanged().add([&](int index) { notified.push_back(index); });
  // All options are compared and each match is selected in turn: index 0, then index 2. Listeners
  // therefore hear both values, and the last one remains.
  UControlUtil::selectDropdownByText(&list, "English");
  EXPECT_EQ(list.value(), 2) << "the last equal caption stays selected";
  EXPECT_EQ(notified, (std::vector<int>{0, 2}));
  // An unknown caption leaves the selection where it was, at 2.
  UControlUtil::selectDropdownByText(&list, "Deutsch");
  EXPECT_EQ(list.value(), 2);
  // A null list is ignored.
  UControlUtil::selectDropdownByText(nullptr, "English");
}

TEST(LookupWithoutWorld, YieldsNothing) {
  // The lookups read World::current(), so the test means something only if no world is left over
  // from an earlier one.
  EXPECT_EQ(engine::World::current(), nullptr);
  EXPECT_EQ(UCanvasGetUtil::getGameObjectFrom_RootCanvas("PanelToast"), nullptr);
  EXPECT_EQ(UGetUtil::findInActiveObjectByName("PanelToast"), nullptr);
}

}  // namespace
