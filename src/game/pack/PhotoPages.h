// Where the thumbnails of the player's photos go: pages of a fixed grid on the set's screen
// (and on the grown-ups' photo list), in level order. The photos set has no room limit: a
// page more whenever the last one is full.
#pragma once

#include <cstdint>
#include <utility>

namespace Assets::Scripts::AView {

struct PhotoPages {
  static constexpr int32_t kColumns = 4;
  static constexpr int32_t kRows = 4;
  static constexpr int32_t kPerPage = kColumns * kRows;
  static constexpr int32_t kLeft = 19;  // first column's left edge
  static constexpr int32_t kTop = 96;   // first row's top, below the title
  static constexpr int32_t kColumnStep = 115;
  static constexpr int32_t kRowStep = 144;

  // The page (from 0) that level pLevelNo (from 1) is on.
  static constexpr int32_t pageOf(int32_t pLevelNo) { return (pLevelNo - 1) / kPerPage; }
  // How many pages pLevels levels fill; one for none, so an empty set has its page.
  static constexpr int32_t pageCount(int32_t pLevels) {
    return pLevels <= 0 ? 1 : pageOf(pLevels) + 1;
  }
  // The top-left corner of level pLevelNo's thumbnail on its page, in design pixels (y down).
  static constexpr std::pair<int32_t, int32_t> place(int32_t pLevelNo) {
    const int32_t slot = (pLevelNo - 1) % kPerPage;
    return {kLeft + slot % kColumns * kColumnStep, kTop + slot / kColumns * kRowStep};
  }
};

}  // namespace Assets::Scripts::AView
