// The holder of the progress and options records and the first-start initialisation.
#include "game/data/SingletonData.h"

#include "toolkit/log/ULog.h"
#include "toolkit/pref/UPrefsUtil.h"

namespace Assets::Scripts::AView::Data {

SingletonData* SingletonData::sSingletonData = nullptr;

SingletonData& SingletonData::getInstance() {
  if (!sSingletonData) sSingletonData = new SingletonData();  // lives for the whole process
  return *sSingletonData;
}

bool SingletonData::isHasInstance() { return sSingletonData != nullptr; }

void SingletonData::checkInitialAllPreference(bool pIsForceResetAll) {
  if (UUtility::UPrefsUtil::getBool(kFirstInitialKey) && !pIsForceResetAll) return;
  UUtility::ULog::d(kFirstInitialKey);
  PPreferencesUser->setDefaultValueAndSave();
  PPreferencesGameOptions->setDefaultValueAndSave();
  UUtility::UPrefsUtil::setBool(kFirstInitialKey, true);
}

void SingletonData::loadAllPreference() {
  UUtility::ULog::d("SingletonData.loadAllPreference");
  PPreferencesUser->loadFromPreferences();
  PPreferencesGameOptions->loadFromPreferences();
}

}  // namespace Assets::Scripts::AView::Data
