// Method descriptions from signatures and from the caller's position.
#include "library/log/CMethodUtil.h"

#include <gtest/gtest.h>

using namespace Assets::Scripts::CUtility;

namespace Assets::Scripts::AView::Panel {
struct PanelProbe {
  static std::string whoCalls() { return CMethodUtil::GetParentMethodInfo(); }
  static std::string info() { return CMethodUtil::GetParentInfo(); }
};
}  // namespace Assets::Scripts::AView::Panel

TEST(CMethodUtil, ParsesCompilerSignatures) {
  struct Case {
    const char* signature;
    const char* nameSpace;
    const char* type;
    const char* method;
  };
  const Case cases[] = {
      {"static std::string Assets::Scripts::CUtility::CMethodUtil::GetCurrentMethodInfo()",
       "Assets.Scripts.CUtility", "CMethodUtil", "GetCurrentMethodInfo"},
      {"void engine::Scene::update(float) const", "engine", "Scene", "update"},
      {"int Assets::Scripts::CUtility::freeFunction(std::vector<int>)", "Assets.Scripts.CUtility",
       "", "freeFunction"},
      {"T Assets::Scripts::CUtility::CList<T>::get(int) const [with T = int]",
       "Assets.Scripts.CUtility", "CList", "get"},
      {"int main()", "", "", "main"},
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
  EXPECT_EQ(
      CMethodUtil::GetCurrentMethodInfo(),
      "Namespace:Assets.Scripts.CUtility\nclass Name:CMethodUtil\nMethod:GetCurrentMethodInfo\n");
}
