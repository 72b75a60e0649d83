// What the player is told when progress could not be saved (a read-only or full disk, a
// store another program keeps locked): once, in words a parent understands, until a save
// succeeds again. The store keeps the unsaved values and writes them at the next save.
#pragma once

#include <optional>
#include <string>

namespace Assets::Scripts::AView::Pref {

class SaveFailureNotice {
 public:
  static constexpr const char* kMessage =
      "Your progress could not be saved just now. The game will try again after the next "
      "puzzle.";

  // Called after each save: the message the first time the store reports a failed save
  // since the last good one; none otherwise.
  static std::optional<std::string> afterSave();
};

}  // namespace Assets::Scripts::AView::Pref
