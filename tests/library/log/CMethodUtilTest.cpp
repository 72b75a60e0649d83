// Method descriptions from signatures and from the caller's position.
#include "library/log/CMethodUtil.h"

#include <gtest/gtest.h>

using namespace Assets::Scripts::CUtility;

namespace Assets::Scripts::AView::Panel {
// Two ways of naming a method are checked: parse splits a signature text into namespace, type and
// method, and the Get calls describe code that is running. PanelProbe and Chain sit in a nested
// namespace so that the dotted names have several parts. Level 1 is the method that makes the
// call, each higher level is one caller further out, and a level beyond the stack gives "?".
struct PanelProbe {
  static std::string whoCalls() { return CMethodUtil::GetParentMethodInfo(); }
  static std::string info() { return CMethodUtil::GetParentInfo(); }
};

// A call chain the optimiser may reshape: `middle` is always inlined into `outer`, and
// `inner` ends with the call (a tail call the compiler may turn into a jump). Each level
// must still be named.
volatile int gChainCalls = 0;
struct Chain {
  [[gnu::noinline]] static std::string inner(int pLevel) {
    return CMethodUtil::GetParentMethodInfo(pLevel);
  }
  [[gnu::always_inline]] static inline std::string middle(int pLevel) {
    // Keeping the result and then changing the volatile counter leaves work after the call, so it
    // is no tail call and the frame of outer stays on the stack.
    std::string name = inner(pLevel);
    gChainCalls = gChainCalls + 1;
    return name;
  }
  [[gnu::noinline]] static std::string outer(int pLevel) {
    std::string name = middle(pLevel);
    gChainCalls = gChainCalls + 1;
    return name;
  }
};
}  // namespace Assets::Scripts::AView::Panel

TEST(CMethodUtil, ParsesCompilerSignatures) {
  struct Case {
    const char* signature;
    const char* nameSpace;
    const char* type;
    const char* method;
  };
  // The return type, parameters, template arguments, const and the abi tag all fall away, as do
  // both spellings of the unnamed namespace. An empty expected text means that the signature has
  // no such part.
  const Case cases[] = {
      {"static std::string Assets::Scripts::CUtility::CMethodUtil::GetCurrentMethodInfo()",
       "Assets.Scripts.CUtility", "CMethodUtil", "GetCurrentMethodInfo"},
      {"void engine::Scene::update(float) const", "engine", "Scene", "update"},
      {"int Assets::Scripts::CUtility::freeFunction(std::vector<int>)", "Assets.Scripts.CUtility",
       "", "freeFunction"},
      {"T Assets::Scripts::CUtility::CList<T>::get(int) const [with T = int]",
       "Assets.Scripts.CUtility", "CList", "get"},
      {"int main()", "", "", "main"},
      {"Assets::Scripts::AView::Panel::Chain::outer[abi:cxx11](int)", "Assets.Scripts.AView.Panel",
       "Chain", "outer"},
      {"std::string {anonymous}::helper()", "", "", "helper"},
      {"(anonymous namespace)::Probe::name[abi:cxx11]() const", "", "Probe", "name"},
  };
  for (const auto& c : cases) {
    const auto n = CMethodUtil::parse(c.signature);
    EXPECT_EQ(n.nameSpace, c.nameSpace) << c.signature;
    EXPECT_EQ(n.typeName, c.type) << c.signature;
    EXPECT_EQ(n.method, c.method) << c.signature;
  }
}

TEST(CMethodUtil, DescribesTheCaller) {
  using Assets::Scripts::AView::Panel::PanelProbe;
  EXPECT_EQ(PanelProbe::whoCalls(), "PanelProbe.whoCalls");
  EXPECT_EQ(
      PanelProbe::info(),
      "Assets.Scripts.AView.Panel\nPanelProbe\nAssets.Scripts.AView.Panel.PanelProbe\ninfo\n");
  // This call describes itself, not the test that calls it.
  EXPECT_EQ(
      CMethodUtil::GetCurrentMethodInfo(),
      "Namespace:Assets.Scripts.CUtility\nclass Name:CMethodUtil\nMethod:GetCurrentMethodInfo\n");
}

TEST(CMethodUtil, NamesTheCallerAtEveryLevelWhateverWasInlined) {
  using Assets::Scripts::AView::Panel::Chain;
  // The name at level 4 is the class that the TEST macro builds from suite and test name, so
  // renaming this test means changing that text too.
  const struct {
    int level;
    const char* name;
  } cases[] = {
      {1, "Chain.inner"},
      {2, "Chain.middle"},
      {3, "Chain.outer"},
      {4, "CMethodUtil_NamesTheCallerAtEveryLevelWhateverWasInlined_Test.TestBody"},
      {1000, "?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Chain::outer(c.level), c.name) << c.level;
  }
}
