// One category's puzzles in ascending level order, with the cursor on the puzzle being
// played. The puzzle scene's next and previous buttons move the cursor.
#pragma once

#include <cstdint>
#include <memory>

#include "game/db/TblPuzzleData.h"
#include "library/collections/CList.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

class TblPuzzleCol : public CUtility::CList<std::shared_ptr<TblPuzzleData>> {
 public:
  int32_t mCurrentIndex = 0;

  // The cursor to a position, unchecked.
  void setCurrentIndex(int32_t index);
  // The cursor to the first record with this row id; unchanged when there is none.
  void setCurrentIndex(int64_t Puzzle_id);

  bool IsHasNext() const;
  bool IsHasPreview() const;
  void MoveIndexToNext();
  void MoveIndexToPreview();

  // The record at the cursor; none (with a warning) when the cursor is outside the list.
  std::shared_ptr<TblPuzzleData> getCurrent();
  // Levels of the record at the cursor, after it, and of the last record (the highest
  // level). Callers make sure the record exists; 0 when it does not.
  int32_t getCurrentLevelNo();
  int32_t getNextLevelNo();
  int32_t getMaxLevelNo();

 private:
  int32_t levelAt(int32_t pIndex);
};

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
