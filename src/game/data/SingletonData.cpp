// The holder of the progress and options records and the first-start initialisation.
#include "game/data/SingletonData.h"

#include "game/db/SqliteCreateUtil.h"
#include "game/db/TblPuzzleDAL.h"
#include "toolkit/log/ULog.h"
#include "toolkit/pref/UPrefsUtil.h"

namespace Assets::Scripts::AView::Data {

// Both records are reached through one lazily created holder, and their values live in the
// preference store between runs. A first start or forced reset writes defaults, a load replaces
// the values in memory, and the lock repair compares progress with the catalogue's puzzles.
SingletonData* SingletonData::sSingletonData = nullptr;

SingletonData& SingletonData::getInstance() {
  if (!sSingletonData) sSingletonData = new SingletonData();  // lives for the whole process
  return *sSingletonData;
}

bool SingletonData::isHasInstance() { return sSingletonData != nullptr; }

void SingletonData::checkInitialAllPreference(bool pIsForceResetAll) {
  if (UUtility::UPrefsUtil::getBool(kFirstInitialKey) && !pIsForceResetAll) return;
  UUtility::ULog::d(kFirstInitialKey);
  // Stored progress has to be forgotten first, because saving the defaults alone would not lower
  // it.
  if (pIsForceResetAll) PPreferencesUser->forgetStoredValues();
  PPreferencesUser->setDefaultValueAndSave();
  PPreferencesGameOptions->setDefaultValueAndSave();
  // The flag is set last, so a start interrupted before this line writes the defaults again next
  // time.
  UUtility::UPrefsUtil::setBool(kFirstInitialKey, true);
}

void SingletonData::resetProgress() {
  UUtility::ULog::d("SingletonData.resetProgress");
  PPreferencesUser->forgetStoredValues();
  PPreferencesUser->setDefaultValueAndSave();
}

void SingletonData::loadAllPreference() {
  UUtility::ULog::d("SingletonData.loadAllPreference");
  PPreferencesUser->loadFromPreferences();
  PPreferencesGameOptions->loadFromPreferences();
}

void SingletonData::openEarnedLocks() {
  auto& puzzles = Sqlite::dbPuzzle::SqliteCreateUtil::getInstance_TblPuzzleDAL();
  const std::vector<Enum::EnumCategory> opened =
      PPreferencesUser->openLocksEarned([&puzzles](int32_t pCategoryID) {
        // The last record's level counts as the category's highest; a category without puzzles
        // yields 0.
        const auto levels = puzzles.search_by_CategoryID(pCategoryID);
        return levels && !levels->empty() ? levels->getMaxLevelNo() : 0;
      });
  for (Enum::EnumCategory category : opened)
    UUtility::ULog::w("[Warnning] progress: " + Enum::toString(category) +
                      " was earned but still locked; it is open now");
}

}  // namespace Assets::Scripts::AView::Data
