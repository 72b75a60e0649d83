// Descriptions of methods on the call stack, as "Type.method" with dotted namespaces
// ("Assets.Scripts.CUtility"). Position 1 is the caller, taken from std::source_location;
// deeper positions come from the program's line tables (every build has them), which name
// inlined calls too, so the answer does not depend on what the compiler inlined.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace Assets::Scripts::CUtility {

class CMethodUtil {
 public:
  struct MethodName {
    std::string nameSpace;  // "Assets.Scripts.CUtility", empty for the global namespace
    std::string typeName;   // "CMethodUtil", empty for a free function
    std::string method;     // "GetCurrentMethodInfo"
    std::string fullTypeName() const;
  };

  // The caller of GetParentMethodInfo: "Type.method".
  static std::string GetParentMethodInfo(
      std::source_location pCaller = std::source_location::current());
  // The method pParentUpLevel places up from GetParentMethodInfo (1 = its caller); "?" past
  // the outermost call. Reads the stack: a few microseconds a call once the tables are read
  // (the first call reads them).
  static std::string GetParentMethodInfo(
      int pParentUpLevel, std::source_location pCaller = std::source_location::current());
  // Four lines, each ended by "\n": namespace, type name, full type name, method name.
  static std::string GetParentInfo(std::source_location pCaller = std::source_location::current());
  // Describes GetCurrentMethodInfo itself: "Namespace:...\nclass Name:...\nMethod:...\n".
  static std::string GetCurrentMethodInfo();

  // Splits a compiler signature ("void a::b::C::m(int) const") into its parts; ABI tags
  // ("[abi:cxx11]") and anonymous namespaces are left out.
  static MethodName parse(std::string_view pSignature);
};

}  // namespace Assets::Scripts::CUtility
