// The process-wide number culture: decimal separator, group separator and negative sign
// that CConvert parses and formats with. Invariant (".", ",", "-") until set; the same
// culture writes and reads, so stored numbers read back on the device that wrote them.
#pragma once

#include <string>

namespace Assets::Scripts::CUtility {

struct CCulture {
  std::string DecimalSeparator = ".";
  std::string GroupSeparator = ",";
  std::string NegativeSign = "-";

  static CCulture invariant() { return {}; }

  // The current culture. Read and set it from the main thread only.
  static const CCulture& current();
  // Installs pCulture; a separator left empty falls back to the invariant one.
  static void setCurrent(CCulture pCulture);

  bool operator==(const CCulture&) const = default;
};

// Holds a culture for its lifetime, then puts the previous one back (tests, tools).
class CCultureScope {
 public:
  explicit CCultureScope(CCulture pCulture) : mPrevious(CCulture::current()) {
    CCulture::setCurrent(std::move(pCulture));
  }
  ~CCultureScope() { CCulture::setCurrent(mPrevious); }
  CCultureScope(const CCultureScope&) = delete;
  CCultureScope& operator=(const CCultureScope&) = delete;

 private:
  CCulture mPrevious;
};

}  // namespace Assets::Scripts::CUtility
