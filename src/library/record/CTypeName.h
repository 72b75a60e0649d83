// Compile-time names of C++ types, taken from the compiler's own function signature. The
// record tables use them to check the dotted full name a table states and to name field types
// in warnings, so that a renamed namespace or class cannot silently change stored names.
#pragma once

#include <string>
#include <string_view>

namespace Assets::Scripts::CUtility {

class CTypeName {
 public:
  CTypeName() = delete;

  // The qualified C++ name of T as the compiler spells it ("Assets::Scripts::X", "int").
  template <class T>
  static constexpr std::string_view qualified() {
    return extract(__PRETTY_FUNCTION__);
  }

  // The name without its namespaces and enclosing classes ("std::vector<int>" gives
  // "vector<int>"); template arguments keep their own qualification.
  template <class T>
  static constexpr std::string_view simple() {
    return lastComponent(qualified<T>());
  }

  // Whether pDotted is T's qualified name with "::" written as "." (the form stored data uses).
  template <class T>
  static constexpr bool isDottedNameOf(std::string_view pDotted) {
    return sameDotted(qualified<T>(), pDotted);
  }

  // The qualified name with every "::" replaced by ".".
  static std::string toDotted(std::string_view pQualified);

  static constexpr bool sameDotted(std::string_view pQualified, std::string_view pDotted) {
    size_t i = 0;
    size_t j = 0;
    while (i < pQualified.size() && j < pDotted.size()) {
      if (pQualified.substr(i, 2) == "::") {
        if (pDotted[j] != '.') return false;
        i += 2;
      } else {
        if (pQualified[i] != pDotted[j]) return false;
        ++i;
      }
      ++j;
    }
    return i == pQualified.size() && j == pDotted.size();
  }

 private:
  // g++: "... [with T = NAME; std::string_view = ...]"; clang: "... [T = NAME]".
  static constexpr std::string_view extract(std::string_view pSignature) {
    const size_t start = pSignature.find("T = ");
    if (start == std::string_view::npos) return pSignature;
    std::string_view rest = pSignature.substr(start + 4);
    int depth = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
      const char c = rest[i];
      if (c == '<' || c == '(' || c == '[') ++depth;
      if (c == '>' || c == ')') --depth;
      if (c == ']') {
        if (depth == 0) return rest.substr(0, i);
        --depth;
      }
      if (c == ';' && depth == 0) return rest.substr(0, i);
    }
    return rest;
  }

  static constexpr std::string_view lastComponent(std::string_view pName) {
    int depth = 0;
    size_t cut = 0;
    for (size_t i = 0; i < pName.size(); ++i) {
      const char c = pName[i];
      if (c == '<') ++depth;
      if (c == '>') --depth;
      if (depth == 0 && c == ':' && i + 1 < pName.size() && pName[i + 1] == ':') cut = i + 2;
    }
    return pName.substr(cut);
  }
};

}  // namespace Assets::Scripts::CUtility
