// Signature parsing and stack walking for CMethodUtil.
#include "library/log/CMethodUtil.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace Assets::Scripts::CUtility {

namespace {

std::string dotted(std::string_view pScoped) {
  std::string out;
  for (std::size_t i = 0; i < pScoped.size(); ++i) {
    if (pScoped.compare(i, 2, "::") == 0) {
      out += '.';
      ++i;
    } else {
      out += pScoped[i];
    }
  }
  return out;
}

std::string describe(const CMethodUtil::MethodName& pName) {
  return pName.typeName.empty() ? pName.method : pName.typeName + "." + pName.method;
}

// The demangled name of the function pLevel frames above the caller of this function.
std::string nativeFrame(int pLevel) {
  constexpr int kMaxFrames = 64;
  if (pLevel < 0 || pLevel + 2 >= kMaxFrames) return "?";
  void* frames[kMaxFrames];
  const int n = backtrace(frames, kMaxFrames);
  const int index = pLevel + 2;  // skip nativeFrame and its caller inside CMethodUtil
  if (index >= n) return "?";
  Dl_info info{};
  if (!dladdr(frames[index], &info) || !info.dli_sname) return "?";
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> p(
      abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), std::free);
  return status == 0 && p ? std::string(p.get()) : std::string(info.dli_sname);
}

}  // namespace

std::string CMethodUtil::MethodName::fullTypeName() const {
  if (nameSpace.empty()) return typeName;
  return typeName.empty() ? nameSpace : nameSpace + "." + typeName;
}

CMethodUtil::MethodName CMethodUtil::parse(std::string_view pSignature) {
  // Cut the parameter list: the last top-level "(" whose match ends the name.
  std::string_view s = pSignature;
  int depth = 0;
  std::size_t open = std::string_view::npos;
  for (std::size_t i = s.size(); i-- > 0;) {
    if (s[i] == ')') ++depth;
    if (s[i] == '(' && --depth == 0) {
      open = i;
      break;
    }
  }
  if (open != std::string_view::npos) s = s.substr(0, open);
  // Drop template arguments and the return type (the last blank outside <>).
  std::string name;
  depth = 0;
  for (char c : s) {
    if (c == '<') ++depth;
    if (depth == 0) name += c;
    if (c == '>' && depth > 0) --depth;
  }
  if (const auto blank = name.rfind(' '); blank != std::string::npos) name.erase(0, blank + 1);
  MethodName r;
  const auto last = name.rfind("::");
  if (last == std::string::npos) {
    r.method = name;
    return r;
  }
  r.method = name.substr(last + 2);
  // Leading scopes are namespaces while they are lower-case (std, engine) or one of the
  // system's namespace names; the scopes after them name the type.
  static constexpr std::string_view kNamespaces[] = {
      "Assets", "Scripts", "CUtility", "SqliteUtility", "Sqlite", "UUtility", "AView",
      "Data",   "Pref",    "Enum",     "Const",         "Panel",  "View",     "dbPuzzle"};
  const std::string_view scope = std::string_view(name).substr(0, last);
  std::size_t typeStart = 0;
  for (std::size_t pos = 0; pos <= scope.size();) {
    const std::size_t end = std::min(scope.find("::", pos), scope.size());
    const std::string_view part = scope.substr(pos, end - pos);
    const bool isNamespace =
        (!part.empty() && part[0] >= 'a' && part[0] <= 'z') ||
        std::find(std::begin(kNamespaces), std::end(kNamespaces), part) != std::end(kNamespaces);
    if (!isNamespace) break;
    typeStart = end + 2;
    pos = end + 2;
  }
  if (typeStart > scope.size()) {
    r.nameSpace = dotted(scope);
  } else {
    r.nameSpace = typeStart >= 2 ? dotted(scope.substr(0, typeStart - 2)) : "";
    r.typeName = dotted(scope.substr(typeStart));
  }
  return r;
}

std::string CMethodUtil::GetParentMethodInfo(std::source_location pCaller) {
  return describe(parse(pCaller.function_name()));
}

std::string CMethodUtil::GetParentMethodInfo(int pParentUpLevel, std::source_location pCaller) {
  if (pParentUpLevel <= 1) return describe(parse(pCaller.function_name()));
  const std::string frame = nativeFrame(pParentUpLevel);
  return frame == "?" ? frame : describe(parse(frame));
}

std::string CMethodUtil::GetParentInfo(std::source_location pCaller) {
  const MethodName n = parse(pCaller.function_name());
  return n.nameSpace + "\n" + n.typeName + "\n" + n.fullTypeName() + "\n" + n.method + "\n";
}

std::string CMethodUtil::GetCurrentMethodInfo() {
  const MethodName n = parse(std::source_location::current().function_name());
  return "Namespace:" + n.nameSpace + "\nclass Name:" + n.typeName + "\nMethod:" + n.method + "\n";
}

}  // namespace Assets::Scripts::CUtility
