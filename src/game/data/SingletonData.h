// The process-wide holder of the progress and options records, reached by every scene through
// getInstance(). The menu writes the first-start defaults once and loads both records at
// every start; the instance is never replaced.
#pragma once

#include <memory>

#include "game/pref/PreferencesGameOptions.h"
#include "game/pref/PreferencesUser.h"

namespace Assets::Scripts::AView::Data {

class SingletonData {
 public:
  static SingletonData& getInstance();
  static bool isHasInstance();

  // Writes the defaults of both records and the flag "IsFirstInitial_v100" when the flag is
  // missing, or always when pIsForceResetAll is true (the stored progress is then written
  // over, since a save never lowers it).
  void checkInitialAllPreference(bool pIsForceResetAll);
  // Back to a first start's progress (nothing cleared, the first-start locks), written over
  // the stored progress in one flush; the options and the catalogue's levels stay.
  void resetProgress();
  // Replaces the records' values by what the store holds.
  void loadAllPreference();
  // Opens the categories whose chain predecessor is cleared up to the catalogue's last level
  // and saves them: a store torn between a level and its unlock is repaired at start.
  void openEarnedLocks();

  std::unique_ptr<Pref::PreferencesUser> PPreferencesUser =
      std::make_unique<Pref::PreferencesUser>();
  std::unique_ptr<Pref::PreferencesGameOptions> PPreferencesGameOptions =
      std::make_unique<Pref::PreferencesGameOptions>();

  // The flag that says the first-start defaults were written.
  static constexpr const char* kFirstInitialKey = "IsFirstInitial_v100";

 private:
  SingletonData() = default;

  static SingletonData* sSingletonData;
};

}  // namespace Assets::Scripts::AView::Data
