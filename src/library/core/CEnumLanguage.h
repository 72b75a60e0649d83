// The languages the translator knows, numbered as stored options expect them (None = 0).
#pragma once

#include "library/record/CEnumNames.h"

namespace Assets::Scripts::CUtility {

enum class CEnumLanguage {
  None = 0,
  English = 1,
  ChineseTraditional = 2,
  ChineseSimplified = 3,
  Japanese = 4
};
AS_ENUM_NAMES(CEnumLanguage, None, English, ChineseTraditional, ChineseSimplified, Japanese);

}  // namespace Assets::Scripts::CUtility
