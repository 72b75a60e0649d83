// Which children of the paged group are shown, and the row that turns the pages.
#include "game/view/ViewThumbPagerScript.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/pack/PhotoPages.h"
#include "game/scene/SceneLayout.h"

namespace Assets::Scripts::AView {

namespace {

// Splits a group's children into pages by switching them active or inactive, and lays out the row
// that turns those pages. build makes the row once; setup then ties it to a group and opens the
// first page. Both buttons and setup end in showPage, which alone changes mPage, the children, the
// row's parts and the listener's view of the page.
constexpr float kButtonSize = 80.0f;
constexpr float kTextWidth = 72.0f;
constexpr int kTextFontSize = 24;

}  // namespace

ViewThumbPagerScript& ViewThumbPagerScript::build(engine::GameObject& pCanvas) {
  engine::GameObject& row =
      Layout::placed(pCanvas, kObjectName, kLeft, kTop, 2 * kButtonSize + kTextWidth, kButtonSize);
  auto& pager = row.addComponent<ViewThumbPagerScript>();
  // the row's children are placed within it, as if it were the screen's top-left corner
  const engine::Vec2 centre{(2 * kButtonSize + kTextWidth) / 2, kButtonSize / 2};
  auto inRow = [&](engine::GameObject& made, float pLeft, float pWidth) {
    made.transform().setLocalPosition({pLeft + pWidth / 2 - centre.x, 0.0f, 0.0f});
    made.transform().setSize({pWidth, kButtonSize});
  };
  auto button = [&](const char* pName, const char* pPicture, float pLeft,
                    void (ViewThumbPagerScript::*pHandler)()) {
    engine::GameObject& made = pCanvas.world().createObject(pName, &row);
    inRow(made, pLeft, kButtonSize);
    made.addComponent<engine::ui::Image>(
        pCanvas.world().resources().loadSprite(std::string("gfx/ui/") + pPicture));
    made.addComponent<engine::ui::Button>().onClick().add(&pager, pHandler);
  };
  button(kButtonPreviousName, "ButtonPrevious", 0.0f,
         &ViewThumbPagerScript::onClick_ButtonPagePrevious);
  engine::GameObject& text = pCanvas.world().createObject(kTextPageName, &row);
  inRow(text, kButtonSize, kTextWidth);
  Layout::label(text, "", kTextFontSize);
  button(kButtonNextName, "ButtonNext", kButtonSize + kTextWidth,
         &ViewThumbPagerScript::onClick_ButtonPageNext);
  return pager;
}

// Counted afresh on each call, so children added or removed are noticed at the next showPage; with
// no group the count is taken for 0 children.
int32_t ViewThumbPagerScript::pageCount() const {
  const engine::GameObject* group = mGroup.get();
  return PhotoPages::pageCount(group ? static_cast<int32_t>(group->childCount()) : 0);
}

void ViewThumbPagerScript::setup(engine::GameObject& pGroup, int32_t pFirstIndex,
                                 std::function<void(int32_t)> pOnPageShown) {
  mGroup = &pGroup;
  // Stored before showPage so that the listener hears the opening page too.
  mOnPageShown = std::move(pOnPageShown);
  showPage(PhotoPages::pageOf(pFirstIndex + 1));
}

void ViewThumbPagerScript::showPage(int32_t pPage) {
  engine::GameObject* group = mGroup.get();
  if (!group) return;
  const int32_t pages = pageCount();
  // Lets the buttons pass mPage - 1 or mPage + 1 unchecked: -1 becomes 0. std::clamp needs an
  // upper bound of at least 0, so pageCount has to give 1 or more even for an empty group.
  mPage = std::clamp(pPage, 0, pages - 1);
  for (std::size_t i = 0; i < group->childCount(); ++i) {
    // pageOf takes numbers counted from 1, hence i + 1 here and pFirstIndex + 1 in setup.
    group->child(i)->setActive(PhotoPages::pageOf(static_cast<int32_t>(i) + 1) == mPage);
  }
  const bool paged = pages > 1;
  auto show = [this](const char* pName, bool pOn) {
    if (engine::GameObject* part = gameObject().findChild(pName)) part->setActive(pOn);
  };
  show(kButtonPreviousName, paged && mPage > 0);
  show(kTextPageName, paged);
  show(kButtonNextName, paged && mPage + 1 < pages);
  if (auto* text = gameObject().findChild(kTextPageName)) {
    if (auto* label = text->getComponent<engine::ui::Text>())
      label->setText(std::to_string(mPage + 1) + " / " + std::to_string(pages));
  }
  // Called even when the clamp left the page unchanged, so a listener must accept the same page
  // twice; with no group it is not called.
  if (mOnPageShown) mOnPageShown(mPage);
}

}  // namespace Assets::Scripts::AView
