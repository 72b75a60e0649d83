// The progress record's rules: levels only rise, numbers outside 1-6 read as nothing cleared
// and open and change nothing, and each change is saved key by key when the caller asks.
#include "game/pref/PreferencesUser.h"

#include <array>
#include <string>

namespace Assets::Scripts::AView::Pref {

namespace {

constexpr int32_t kFirstCategory = 1;
constexpr int32_t kLastCategory = 6;
constexpr int32_t kAustraliaLevelsToClear = 8;
constexpr int32_t kEuropeLevelsToClear = 7;

constexpr std::array<const char*, 6> kLevelFieldNames = {"mC1MaxLevelNo", "mC2MaxLevelNo",
                                                         "mC3MaxLevelNo", "mC4MaxLevelNo",
                                                         "mC5MaxLevelNo", "mC6MaxLevelNo"};
constexpr std::array<const char*, 6> kLockFieldNames = {"mIsC1Lock", "mIsC2Lock", "mIsC3Lock",
                                                        "mIsC4Lock", "mIsC5Lock", "mIsC6Lock"};

bool isCategoryNumber(int32_t pNumber) {
  return pNumber >= kFirstCategory && pNumber <= kLastCategory;
}

}  // namespace

int32_t* PreferencesUser::levelField(int32_t pCategoryID) {
  std::array<int32_t*, 6> fields = {&mC1MaxLevelNo, &mC2MaxLevelNo, &mC3MaxLevelNo,
                                    &mC4MaxLevelNo, &mC5MaxLevelNo, &mC6MaxLevelNo};
  return isCategoryNumber(pCategoryID) ? fields[pCategoryID - kFirstCategory] : nullptr;
}

bool* PreferencesUser::lockField(Enum::EnumCategory pCategory) {
  const auto number = static_cast<int32_t>(pCategory);
  std::array<bool*, 6> fields = {&mIsC1Lock, &mIsC2Lock, &mIsC3Lock,
                                 &mIsC4Lock, &mIsC5Lock, &mIsC6Lock};
  return isCategoryNumber(number) ? fields[number - kFirstCategory] : nullptr;
}

void PreferencesUser::setDefaultValueAndSave() {
  mC1MaxLevelNo = mC2MaxLevelNo = mC3MaxLevelNo = 0;
  mC4MaxLevelNo = mC5MaxLevelNo = mC6MaxLevelNo = 0;
  mIsC1Lock = false;
  mIsC2Lock = true;
  mIsC3Lock = true;
  mIsC4Lock = true;
  mIsC5Lock = false;
  mIsC6Lock = true;
  saveToPreferences();
}

int32_t PreferencesUser::getMaxLevelNo(int32_t CategoryID) const {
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

bool PreferencesUser::getCategoryIsLock(Enum::EnumCategory enCategory) const {
  const bool* field = const_cast<PreferencesUser*>(this)->lockField(enCategory);
  return field ? *field : false;
}

void PreferencesUser::setCategoryIsLock(Enum::EnumCategory enCategory, bool IsLock) {
  if (bool* field = lockField(enCategory)) *field = IsLock;
}

void PreferencesUser::saveIsCXLock(Enum::EnumCategory enCategory) {
  const auto number = static_cast<int32_t>(enCategory);
  if (isCategoryNumber(number)) saveOneFieldToPreferences(kLockFieldNames[number - kFirstCategory]);
}

bool PreferencesUser::checkIsAllClear() const {
  const bool anyLocked = mIsC1Lock || mIsC2Lock || mIsC3Lock || mIsC4Lock || mIsC5Lock || mIsC6Lock;
  return !anyLocked && mC4MaxLevelNo >= kAustraliaLevelsToClear &&
         mC6MaxLevelNo >= kEuropeLevelsToClear;
}

}  // namespace Assets::Scripts::AView::Pref
