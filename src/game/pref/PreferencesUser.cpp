// The progress record's rules: levels only rise (but for a cleared level taken out of its
// set), numbers outside 1-7 (1-6 for locks) read as nothing cleared and open and change
// nothing, and each change is saved key by key when the caller asks.
#include "game/pref/PreferencesUser.h"

#include <array>
#include <optional>
#include <string>

#include "game/pref/UnlockChain.h"
#include "library/convert/CConvert.h"

namespace Assets::Scripts::AView::Pref {

namespace {

// Keeps the levels and locks in separate named fields and reaches them by category number through
// parallel tables of member pointers and key names. Setters change memory only; the save methods
// then write the keys concerned, so a caller sets first and saves second. When a save meets a
// value already in the store, mergeProgress compares the two as plain numbers and keeps the one
// with more progress. Taking a level out is the one change that lowers a level, and it replaces
// the stored value instead.
constexpr int32_t kFirstCategory = 1;
constexpr int32_t kLastLockedCategory = 6;  // the built-in sets; the player's photos are open
constexpr int32_t kLastCategory = 7;
constexpr int32_t kAustraliaLevelsToClear = 8;
constexpr int32_t kEuropeLevelsToClear = 7;

// Index 0 is category 1. The names must match the AS_FIELD names and keep the order of the
// pointers in levelField().
constexpr std::array<const char*, 7> kLevelFieldNames = {
    "mC1MaxLevelNo", "mC2MaxLevelNo", "mC3MaxLevelNo", "mC4MaxLevelNo",
    "mC5MaxLevelNo", "mC6MaxLevelNo", "mC7MaxLevelNo"};
// Same order as the pointers in lockField(); category 7 has no entry.
constexpr std::array<const char*, 6> kLockFieldNames = {"mIsC1Lock", "mIsC2Lock", "mIsC3Lock",
                                                        "mIsC4Lock", "mIsC5Lock", "mIsC6Lock"};

bool isCategoryNumber(int32_t pNumber) {
  return pNumber >= kFirstCategory && pNumber <= kLastCategory;
}

bool isLockableNumber(int32_t pNumber) {
  return pNumber >= kFirstCategory && pNumber <= kLastLockedCategory;
}

// A level text's number, or a lock text's "open" as 1 and "locked" as 0: the larger is
// the more progress. None for a text this record never writes (a value scrambled under
// another device identifier unscrambles to such noise).
std::optional<int32_t> progressOf(std::string_view pKey, const std::optional<std::string>& pPlain) {
  if (!pPlain) return std::nullopt;
  // The key's ending tells the two kinds of field apart, so a new lock field must end in "Lock"
  // too.
  if (pKey.ends_with("Lock")) {
    if (*pPlain != "00000" && *pPlain != "00001") return std::nullopt;
    return *pPlain == "00000" ? 1 : 0;
  }
  // Nine digits at most keep the number within int32_t: 999999999 still fits.
  if (pPlain->empty() || pPlain->size() > 9 ||
      pPlain->find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return CUtility::CConvert::toInt(CUtility::CValue(*pPlain));
}

engine::PreferencesStore::Value mergeProgress(std::string_view pKey,
                                              const engine::PreferencesStore::Value& pOnDisk,
                                              const engine::PreferencesStore::Value& pMine) {
  const std::string key(pKey);
  const auto disk = progressOf(pKey, UUtility::UPreferencesEncrypt::unscramble(key, pOnDisk));
  const auto mine = progressOf(pKey, UUtility::UPreferencesEncrypt::unscramble(key, pMine));
  // When this side's own value cannot be read there is nothing to compare, so the stored one
  // stays.
  if (!mine) return pOnDisk;
  // Over an unreadable stored value, a level of 0 or a closed lock is not written, but level 1 or
  // an open lock is.
  if (!disk) return *mine > 0 ? pMine : pOnDisk;
  // With 5 stored and 3 here, the 5 stays; a tie takes this side's value.
  return *disk > *mine ? pOnDisk : pMine;
}

}  // namespace

int32_t* PreferencesUser::levelField(int32_t pCategoryID) {
  // Built on each call from this object's own members, so the pointer returned is good only as
  // long as the record lives.
  std::array<int32_t*, 7> fields = {&mC1MaxLevelNo, &mC2MaxLevelNo, &mC3MaxLevelNo, &mC4MaxLevelNo,
                                    &mC5MaxLevelNo, &mC6MaxLevelNo, &mC7MaxLevelNo};
  return isCategoryNumber(pCategoryID) ? fields[pCategoryID - kFirstCategory] : nullptr;
}

bool* PreferencesUser::lockField(Enum::EnumCategory pCategory) {
  const auto number = static_cast<int32_t>(pCategory);
  std::array<bool*, 6> fields = {&mIsC1Lock, &mIsC2Lock, &mIsC3Lock,
                                 &mIsC4Lock, &mIsC5Lock, &mIsC6Lock};
  return isLockableNumber(number) ? fields[number - kFirstCategory] : nullptr;
}

void PreferencesUser::setDefaultValueAndSave() {
  mC1MaxLevelNo = mC2MaxLevelNo = mC3MaxLevelNo = 0;
  mC4MaxLevelNo = mC5MaxLevelNo = mC6MaxLevelNo = mC7MaxLevelNo = 0;
  // The in-class initialisers leave every lock open; the closed start of C2, C3, C4 and C6 comes
  // from here.
  mIsC1Lock = false;
  mIsC2Lock = true;
  mIsC3Lock = true;
  mIsC4Lock = true;
  mIsC5Lock = false;
  mIsC6Lock = true;
  saveToPreferences();
}

int32_t PreferencesUser::getMaxLevelNo(int32_t CategoryID) const {
  // The cast lets const readers share the one lookup; the field is only read through the pointer.
  const int32_t* field = const_cast<PreferencesUser*>(this)->levelField(CategoryID);
  return field ? *field : 0;
}

void PreferencesUser::setMaxLevelNo(int32_t CategoryID, int32_t MaxLevelNo) {
  int32_t* field = levelField(CategoryID);
  if (field && *field < MaxLevelNo) *field = MaxLevelNo;
}

void PreferencesUser::saveCXMaxLevelNoByCategoryID(int32_t CategoryID) {
  if (isCategoryNumber(CategoryID))
    saveOneFieldToPreferences(kLevelFieldNames[CategoryID - kFirstCategory]);
}

bool PreferencesUser::saveLevelTakenOut(int32_t CategoryID, int32_t LevelNo) {
  int32_t* field = levelField(CategoryID);
  // With levels cleared up to 5, taking out level 3 leaves 4, while taking out level 6 changes
  // nothing and counts as success.
  if (!field || LevelNo < 1 || LevelNo > *field) return true;
  --*field;
  return replaceFieldsInPreferences({kLevelFieldNames[CategoryID - kFirstCategory]});
}

bool PreferencesUser::getCategoryIsLock(Enum::EnumCategory enCategory) const {
  const bool* field = const_cast<PreferencesUser*>(this)->lockField(enCategory);
  return field ? *field : false;
}

void PreferencesUser::setCategoryIsLock(Enum::EnumCategory enCategory, bool IsLock) {
  if (bool* field = lockField(enCategory)) *field = IsLock;
}

void PreferencesUser::saveIsCXLock(Enum::EnumCategory enCategory) {
  const auto number = static_cast<int32_t>(enCategory);
  if (isLockableNumber(number)) saveOneFieldToPreferences(kLockFieldNames[number - kFirstCategory]);
}

void PreferencesUser::saveClear(int32_t CategoryID) {
  if (!isCategoryNumber(CategoryID)) return;
  std::vector<std::string_view> fields = {kLevelFieldNames[CategoryID - kFirstCategory]};
  const auto next = unlockedByClearing(static_cast<Enum::EnumCategory>(CategoryID));
  // The caller must have opened the next category with setCategoryIsLock() before this; a lock
  // still closed is left out of the save.
  if (next && !getCategoryIsLock(*next))
    fields.push_back(kLockFieldNames[static_cast<int32_t>(*next) - kFirstCategory]);
  saveFieldsToPreferences(fields);
}

std::vector<Enum::EnumCategory> PreferencesUser::openLocksEarned(
    const std::function<int32_t(int32_t CategoryID)>& pLastLevelOf) {
  std::vector<Enum::EnumCategory> opened;
  std::vector<std::string_view> fields;
  for (int32_t number = kFirstCategory; number <= kLastLockedCategory; ++number) {
    const auto next = unlockedByClearing(static_cast<Enum::EnumCategory>(number));
    if (!next || !getCategoryIsLock(*next)) continue;
    const int32_t last = pLastLevelOf(number);
    // Without the test for 0, an unknown last level would count as reached by a player who has
    // cleared nothing.
    if (last <= 0 || getMaxLevelNo(number) < last) continue;
    setCategoryIsLock(*next, false);
    opened.push_back(*next);
    fields.push_back(kLockFieldNames[static_cast<int32_t>(*next) - kFirstCategory]);
  }
  if (!fields.empty()) saveFieldsToPreferences(fields);
  return opened;
}

engine::PreferencesStore::MergeRule PreferencesUser::mergeRule() const { return mergeProgress; }

bool PreferencesUser::checkIsAllClear() const {
  const bool anyLocked = mIsC1Lock || mIsC2Lock || mIsC3Lock || mIsC4Lock || mIsC5Lock || mIsC6Lock;
  // The last category of each chain opens nothing further, so the locks cannot tell whether it was
  // cleared; its level is checked instead. The player's photos do not count.
  return !anyLocked && mC4MaxLevelNo >= kAustraliaLevelsToClear &&
         mC6MaxLevelNo >= kEuropeLevelsToClear;
}

}  // namespace Assets::Scripts::AView::Pref
