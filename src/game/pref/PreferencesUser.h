// The player's progress: per category the highest level cleared and, for the six built-in
// sets, whether it is locked (the player's photos are never locked). A scrambled preference
// record (one key per field, text bound to the device); the puzzle scene raises levels and
// clears locks, the map and detail scenes read them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/enum/EnumCategory.h"
#include "library/record/CRecord.h"
#include "toolkit/pref/UPreferencesEncrypt.h"

namespace Assets::Scripts::AView::Pref {

class PreferencesUser : public UUtility::UPreferencesEncrypt {
 public:
  // First-start progress: nothing cleared, Africa and Cute open, the other four locked;
  // all thirteen keys written and flushed.
  void setDefaultValueAndSave() override;

  // The highest cleared level of category number 1-7; 0 for any other number.
  int32_t getMaxLevelNo(int32_t CategoryID) const;
  // Raises the level of category 1-7 to MaxLevelNo when it is higher; saves nothing.
  void setMaxLevelNo(int32_t CategoryID, int32_t MaxLevelNo);
  // Writes that category's level key alone and flushes; nothing outside 1-7.
  void saveCXMaxLevelNoByCategoryID(int32_t CategoryID);
  // Level LevelNo of category 1-7 was taken out and the later ones moved down one: when it
  // was cleared, the category's level drops by one and is written over the stored one (the
  // merge rule would keep the higher) in one flush. Whether the store holds the result now
  // (true when nothing had to change).
  bool saveLevelTakenOut(int32_t CategoryID, int32_t LevelNo);

  // False (open) for a value outside 1-6.
  bool getCategoryIsLock(Enum::EnumCategory enCategory) const;
  // Saves nothing.
  void setCategoryIsLock(Enum::EnumCategory enCategory, bool IsLock);
  // Writes that category's lock key alone and flushes; nothing outside 1-6.
  void saveIsCXLock(Enum::EnumCategory enCategory);

  // Writes the level of category 1-7 and, when it is open, the lock of the category its
  // chain opens, in one flush: a kill never keeps the level without the unlock it earned.
  void saveClear(int32_t CategoryID);
  // Opens every locked category whose chain predecessor is cleared up to its last level
  // (pLastLevelOf: a category number's last LevelNo, 0 when unknown) and saves the opened
  // locks in one flush; repairs a store torn between a level and its unlock. The categories
  // it opened.
  std::vector<Enum::EnumCategory> openLocksEarned(
      const std::function<int32_t(int32_t CategoryID)>& pLastLevelOf);

  // Every category open, Australia cleared to level 8 and Europe to level 7.
  bool checkIsAllClear() const;

 protected:
  // Progress only rises, whichever copy of the game saves last: the higher level, and a
  // lock that either side opened stays open. A stored value that does not decode on this
  // device is kept until the player earns more than the first-start default.
  engine::PreferencesStore::MergeRule mergeRule() const override;

 private:
  int32_t* levelField(int32_t pCategoryID);
  bool* lockField(Enum::EnumCategory pCategory);

  int32_t mC1MaxLevelNo = 0;
  int32_t mC2MaxLevelNo = 0;
  int32_t mC3MaxLevelNo = 0;
  int32_t mC4MaxLevelNo = 0;
  int32_t mC5MaxLevelNo = 0;
  int32_t mC6MaxLevelNo = 0;
  int32_t mC7MaxLevelNo = 0;
  bool mIsC1Lock = false;
  bool mIsC2Lock = false;
  bool mIsC3Lock = false;
  bool mIsC4Lock = false;
  bool mIsC5Lock = false;
  bool mIsC6Lock = false;

 public:
  AS_RECORD(PreferencesUser, "Assets.Scripts.AView.Pref.PreferencesUser", AS_FIELD(mC1MaxLevelNo),
            AS_FIELD(mC2MaxLevelNo), AS_FIELD(mC3MaxLevelNo), AS_FIELD(mC4MaxLevelNo),
            AS_FIELD(mC5MaxLevelNo), AS_FIELD(mC6MaxLevelNo), AS_FIELD(mC7MaxLevelNo),
            AS_FIELD(mIsC1Lock), AS_FIELD(mIsC2Lock), AS_FIELD(mIsC3Lock), AS_FIELD(mIsC4Lock),
            AS_FIELD(mIsC5Lock), AS_FIELD(mIsC6Lock));
};

}  // namespace Assets::Scripts::AView::Pref
