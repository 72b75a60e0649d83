// Signature parsing for CMethodUtil, and its stack walk through libbacktrace, which reads
// the program's line tables and so sees inlined calls as well as real frames.
#include "library/log/CMethodUtil.h"

#include <backtrace.h>
#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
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

std::string demangled(const char* pName) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(pName, nullptr, nullptr, &status),
                                           std::free);
  return status == 0 && d ? std::string(d.get()) : std::string(pName);
}

void ignoreError(void*, const char*, int) {}

backtrace_state* backtraceState() {
  // Made once, thread-safe; it reads the program's own file (/proc/self/exe) on first use.
  static backtrace_state* const sState = backtrace_create_state(nullptr, 1, ignoreError, nullptr);
  return sState;
}

struct StackWalk {
  static constexpr std::size_t kMaxFrames = 128;
  backtrace_state* state;
  std::vector<std::string> names;
};

int onFrame(void* pWalk, std::uintptr_t pPc, const char*, int, const char* pFunction) {
  auto& walk = *static_cast<StackWalk*>(pWalk);
  std::string name;
  if (pFunction) {
    name = demangled(pFunction);
  } else if (pPc != 0 && pPc != std::uintptr_t(-1)) {
    // No line table for this code: the symbol table, if it has the function.
    backtrace_syminfo(
        walk.state, pPc,
        [](void* pName, std::uintptr_t, const char* pSymbol, std::uintptr_t, std::uintptr_t) {
          if (pSymbol) *static_cast<std::string*>(pName) = demangled(pSymbol);
        },
        ignoreError, &name);
  }
  walk.names.push_back(name.empty() ? "?" : name);
  return walk.names.size() >= StackWalk::kMaxFrames ? 1 : 0;
}

// "Type.method" of every call on this thread's stack, innermost first, the calls the compiler
// inlined included ("?" for code without line tables or symbols).
[[gnu::noinline]] std::vector<std::string> stackMethods() {
  StackWalk walk{backtraceState(), {}};
  if (walk.state) backtrace_full(walk.state, 0, onFrame, ignoreError, &walk);
  std::vector<std::string> methods;
  methods.reserve(walk.names.size());
  for (const std::string& name : walk.names)
    methods.push_back(name == "?" ? name : describe(CMethodUtil::parse(name)));
  return methods;
}

// The name without the ABI tags the demangler writes after names ("[abi:cxx11]") and
// without anonymous namespace scopes (the demangler's "(anonymous namespace)::", the
// compiler's "{anonymous}::").
std::string plainName(std::string_view pName) {
  constexpr std::string_view kAnonymous[] = {"(anonymous namespace)::", "{anonymous}::"};
  std::string out;
  for (std::size_t i = 0; i < pName.size();) {
    const auto anonymous = std::find_if(std::begin(kAnonymous), std::end(kAnonymous),
                                        [&](std::string_view a) { return pName.compare(i, a.size(), a) == 0; });
    if (anonymous != std::end(kAnonymous)) {
      i += anonymous->size();
      continue;
    }
    if (pName.compare(i, 5, "[abi:") == 0) {
      const std::size_t close = pName.find(']', i);
      if (close != std::string_view::npos) {
        i = close + 1;
        continue;
      }
    }
    out += pName[i++];
  }
  return out;
}

}  // namespace

std::string CMethodUtil::MethodName::fullTypeName() const {
  if (nameSpace.empty()) return typeName;
  return typeName.empty() ? nameSpace : nameSpace + "." + typeName;
}

CMethodUtil::MethodName CMethodUtil::parse(std::string_view pSignature) {
  const std::string plain = plainName(pSignature);
  // Cut the parameter list: the last top-level "(" whose match ends the name.
  std::string_view s = plain;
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
  const std::string caller = describe(parse(pCaller.function_name()));
  if (pParentUpLevel <= 1) return caller;
  const std::vector<std::string> methods = stackMethods();
  // Find this method's own frame, the last of its run (the walk starts inside it).
  const std::string self = "CMethodUtil.GetParentMethodInfo";
  std::size_t own = methods.size();
  for (std::size_t i = 0; i < methods.size(); ++i) {
    if (methods[i] == self) {
      own = i;
    } else if (own != methods.size()) {
      break;
    }
  }
  if (own == methods.size()) return "?";  // a program without line tables or symbols
  // A caller that ends with this call may have jumped into it (a tail call) and so left
  // the stack: then the frame above this one is already the caller's caller.
  const bool callerOnStack = own + 1 < methods.size() && methods[own + 1] == caller;
  const std::size_t at = own + static_cast<std::size_t>(pParentUpLevel) - (callerOnStack ? 0 : 1);
  return at < methods.size() ? methods[at] : "?";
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
