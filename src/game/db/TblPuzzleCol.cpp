// The cursor over a category's puzzles.
#include "game/db/TblPuzzleCol.h"

namespace Assets::Scripts::AView::Sqlite::dbPuzzle {

// Keeps a position in the puzzle list and answers questions about the records around it. Moves
// stop at either end, while setting a position directly is unchecked, so lookups must cope with an
// index outside the list.
void TblPuzzleCol::setCurrentIndex(int32_t index) { mCurrentIndex = index; }

// The argument's type picks the overload: a 64-bit value is a row id, a 32-bit one a position.
void TblPuzzleCol::setCurrentIndex(int64_t Puzzle_id) {
  for (int32_t i = 0; i < getCount(); ++i) {
    const auto& record = (*this)[static_cast<size_t>(i)];
    if (record && record->_id == Puzzle_id) {
      mCurrentIndex = i;
      return;
    }
  }
}

// With 5 records, index 3 still has a next one and index 4 does not.
bool TblPuzzleCol::IsHasNext() const { return mCurrentIndex < getCount() - 1; }

bool TblPuzzleCol::IsHasPreview() const { return mCurrentIndex > 0; }

void TblPuzzleCol::MoveIndexToNext() {
  if (IsHasNext()) {
    ++mCurrentIndex;
  }
}

void TblPuzzleCol::MoveIndexToPreview() {
  if (IsHasPreview()) {
    --mCurrentIndex;
  }
}

std::shared_ptr<TblPuzzleData> TblPuzzleCol::getCurrent() { return get(mCurrentIndex); }

int32_t TblPuzzleCol::levelAt(int32_t pIndex) {
  const auto record = get(pIndex);
  return record ? record->LevelNo : 0;
}

int32_t TblPuzzleCol::getCurrentLevelNo() { return levelAt(mCurrentIndex); }

int32_t TblPuzzleCol::getNextLevelNo() { return levelAt(mCurrentIndex + 1); }

// Relies on ascending level order; the list is not searched for the maximum.
int32_t TblPuzzleCol::getMaxLevelNo() { return levelAt(getCount() - 1); }

}  // namespace Assets::Scripts::AView::Sqlite::dbPuzzle
