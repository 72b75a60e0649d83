// The e-mail address check: the domain is normalised to its ASCII (IDNA) form, then the whole
// address must match one pattern, caselessly, within a bounded amount of matching work.
#pragma once

#include <optional>
#include <string>

namespace Assets::Scripts::CUtility {

class CRegularUtil {
 public:
  CRegularUtil() = delete;

  // Whether email is a valid address: a plain or quoted local part, "@", and dot-separated
  // labels ending with a top-level label, or an IPv4 address in square brackets. False for a
  // missing, empty or all-blank text, a domain with no ASCII form, a text that is not UTF-8,
  // and a text whose matching runs past the work limits.
  static bool IsValidEmail(const std::optional<std::string>& email);
};

}  // namespace Assets::Scripts::CUtility
