// One language table: the Mml2 text resource whose keys are the screen texts as authored in
// the scenes and whose values are their translations. A resource that is missing, not
// UTF-8 text, or holds no translation (no key with a value) counts as not loaded, with one
// warning, so nothing is translated rather than something garbled.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "library/mml/CMml2HashReader.h"

namespace Assets::Scripts::UUtility {

class ULocalization {
 public:
  // Replaces the table with the one at the resource path (no extension, e.g.
  // "Language/Tw_En_mml2"). True when a table with at least one translation was read; a
  // missing resource or one that is not text leaves an empty table.
  bool loadFromResourcesMml2(std::string_view pFilePathUnderResources);
  // The same from a text in hand; pSource names it in the warning.
  bool loadFromString(std::string_view pMml2_String, std::string_view pSource);

  bool checkIsContainsKey(std::string_view pKey) const;
  // The key's translation; the empty text for an absent key.
  std::string getValue(std::string_view pKey) const;
  // Whether a table is held (null until the first load).
  bool isLoaded() const { return mCMml2HashReader != nullptr; }

 private:
  std::unique_ptr<CUtility::CMml2HashReader> mCMml2HashReader;
};

}  // namespace Assets::Scripts::UUtility
