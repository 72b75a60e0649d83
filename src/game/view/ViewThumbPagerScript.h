// Pages of thumbnails: shows the children of one group PhotoPages::kPerPage at a time, in
// child order, with a row of previous / "2 / 4" / next below them. The photos set's screen and
// the grown-ups' photo list use it; the row hides itself while everything fits on one page.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Text;
}

namespace Assets::Scripts::AView {

class ViewThumbPagerScript : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "GroupPages";
  static constexpr const char* kButtonPreviousName = "ButtonPagePrevious";
  static constexpr const char* kButtonNextName = "ButtonPageNext";
  static constexpr const char* kTextPageName = "TextPage";

  // The row's top-left corner in design pixels: in the bottom strip, right of the return button.
  static constexpr float kLeft = 236.0f;
  static constexpr float kTop = 704.0f;

  // The row on pCanvas.
  static ViewThumbPagerScript& build(engine::GameObject& pCanvas);

  // Pages pGroup's children, opening on the page holding child pFirstIndex (from 0).
  // pOnPageShown hears every page shown, the first one too.
  void setup(engine::GameObject& pGroup, int32_t pFirstIndex,
             std::function<void(int32_t pPage)> pOnPageShown = {});
  // Shows page pPage (from 0; held to the pages there are).
  void showPage(int32_t pPage);
  int32_t page() const { return mPage; }
  int32_t pageCount() const;

  void onClick_ButtonPagePrevious() { showPage(mPage - 1); }
  void onClick_ButtonPageNext() { showPage(mPage + 1); }

 private:
  engine::Handle<engine::GameObject> mGroup;
  std::function<void(int32_t)> mOnPageShown;
  int32_t mPage = 0;
};

}  // namespace Assets::Scripts::AView
