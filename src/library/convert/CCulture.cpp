// Storage of the current number culture.
#include "library/convert/CCulture.h"

namespace Assets::Scripts::CUtility {

namespace {

// Keeps the process-wide culture in one function-local static, built with the invariant defaults
// on first use; setCurrent assigns into that same object, so a reference taken earlier from
// current() shows the new values.
CCulture& currentCulture() {
  static CCulture c;
  return c;
}

}  // namespace

const CCulture& CCulture::current() { return currentCulture(); }

void CCulture::setCurrent(CCulture pCulture) {
  const CCulture fallback;
  if (pCulture.DecimalSeparator.empty()) pCulture.DecimalSeparator = fallback.DecimalSeparator;
  if (pCulture.GroupSeparator.empty()) pCulture.GroupSeparator = fallback.GroupSeparator;
  if (pCulture.NegativeSign.empty()) pCulture.NegativeSign = fallback.NegativeSign;
  currentCulture() = std::move(pCulture);
}

}  // namespace Assets::Scripts::CUtility
