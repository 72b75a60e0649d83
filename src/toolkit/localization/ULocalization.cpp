// ULocalization: the table through the engine's resources and CMml2HashReader; the checks
// that tell a broken resource from a table.
#include "toolkit/localization/ULocalization.h"

#include <algorithm>

#include "engine/world/World.h"
#include "library/text/CUtf8.h"
#include "toolkit/log/ULog.h"

namespace Assets::Scripts::UUtility {

// Loads a language table and answers lookups in it. The resource text goes through loadFromString,
// which checks it, builds the reader and reports whether a translation was found. A failed load
// also replaces the former table, so isLoaded tells only that a load was tried, and the returned
// bool tells whether it worked.
bool ULocalization::loadFromResourcesMml2(std::string_view pFilePathUnderResources) {
  const std::string path(pFilePathUnderResources);
  engine::World* world = engine::World::current();
  std::optional<std::string> text;
  if (world != nullptr) text = world->resources().loadText(path);
  if (!text) {
    mCMml2HashReader = std::make_unique<CUtility::CMml2HashReader>();
    ULog::w("[Warnning] ULocalization: the language table '" + path +
            "' is missing; texts stay untranslated");
    return false;
  }
  return loadFromString(*text, path);
}

bool ULocalization::loadFromString(std::string_view pMml2_String, std::string_view pSource) {
  // A NUL character is valid UTF-8, so it needs its own test to reject binary data.
  const bool isText =
      CUtility::CUtf8::isValid(pMml2_String) && pMml2_String.find('\0') == std::string_view::npos;
  // Text that fails the check is read as empty, which drops the former table's entries as well.
  mCMml2HashReader =
      std::make_unique<CUtility::CMml2HashReader>(isText ? pMml2_String : std::string_view());
  const auto& entries = mCMml2HashReader->map();
  // One non-empty value is enough; none_of is also true for an empty map, so a table without
  // entries fails here.
  if (std::none_of(entries.begin(), entries.end(),
                   [](const auto& pEntry) { return !pEntry.second.empty(); })) {
    ULog::w("[Warnning] ULocalization: the language table '" + std::string(pSource) + "' " +
            (isText ? "holds no translation" : "is not UTF-8 text") + "; texts stay untranslated");
    return false;
  }
  return true;
}

bool ULocalization::checkIsContainsKey(std::string_view pKey) const {
  return mCMml2HashReader != nullptr && mCMml2HashReader->containsKey(pKey);
}

std::string ULocalization::getValue(std::string_view pKey) const {
  if (mCMml2HashReader == nullptr) return {};
  // An absent key and a key with an empty value look alike here; checkIsContainsKey tells them
  // apart.
  return mCMml2HashReader->getValue(pKey).value_or(std::string());
}

}  // namespace Assets::Scripts::UUtility
