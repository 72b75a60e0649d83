// Member names of enumerations (see CEnumNames.h).
#include "library/record/CEnumNames.h"

namespace Assets::Scripts::CUtility {

namespace {

// Pairs a comma-separated text of names with a list of values once, at construction, and answers
// lookups by scanning the pairs in declaration order, so the first match wins.
std::string_view trim(std::string_view pText) {
  const size_t first = pText.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const size_t last = pText.find_last_not_of(" \t\r\n");
  return pText.substr(first, last - first + 1);
}

}  // namespace

CEnumNames::CEnumNames(std::string_view pTypeName, std::string_view pNamesText,
                       std::vector<int64_t> pValues)
    : mTypeName(pTypeName) {
  size_t index = 0;
  size_t start = 0;
  // Pairing ends when either the names or the values run out. For "None, m3x3" the second name
  // ends at the text's size, 10, so start becomes 11 and the loop stops.
  while (start <= pNamesText.size() && index < pValues.size()) {
    size_t comma = pNamesText.find(',', start);
    if (comma == std::string_view::npos) comma = pNamesText.size();
    mMembers.emplace_back(std::string(trim(pNamesText.substr(start, comma - start))),
                          pValues[index++]);
    start = comma + 1;
  }
}

// The returned view points into mMembers, so it lasts only as long as this object.
std::optional<std::string_view> CEnumNames::nameOf(int64_t pValue) const {
  for (const auto& [name, value] : mMembers) {
    if (value == pValue) return name;
  }
  return std::nullopt;
}

std::optional<int64_t> CEnumNames::valueOf(std::string_view pName) const {
  for (const auto& [name, value] : mMembers) {
    if (name == pName) return value;
  }
  return std::nullopt;
}

std::string CEnumNames::toText(int64_t pValue) const {
  if (auto name = nameOf(pValue)) return std::string(*name);
  return std::to_string(pValue);
}

}  // namespace Assets::Scripts::CUtility
