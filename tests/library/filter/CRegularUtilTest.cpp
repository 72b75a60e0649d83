// The e-mail check: the pattern's valid and invalid forms, international domains, and
// hostile texts that must end as not valid instead of running on.
#include "library/filter/CRegularUtil.h"

#include <gtest/gtest.h>

namespace {

using Assets::Scripts::CUtility::CRegularUtil;

TEST(CRegularUtilTest, AcceptsPlainQuotedAndBracketedAddresses) {
  for (const char* address :
       {"david.jones@proseware.com", "d.j@server1.proseware.com", "j@proseware.com9",
        "js#internal@proseware.com", "j_9@[129.126.118.1]", "\"j\\\"s\\\"\"@proseware.com",
        "\"a b\"@example.com", "Upper.Case@EXAMPLE.COM", "js@contoso.中国", "user@münchen.de",
        "a@xn--mnchen-3ya.de", "léa1@école.fr"}) {
    EXPECT_TRUE(CRegularUtil::IsValidEmail(std::string(address))) << address;
  }
}

TEST(CRegularUtilTest, RefusesMalformedAddresses) {
  for (const char* address :
       {"", "   ", "plain", "a@@b.com", ".a@b.com", "a.@b.com", "j..s@proseware.com",
        "js*@proseware.com", "a@bcom", "js@proseware..com", "a b@example.com", "a@-x.com", "a@x.c",
        "élève@ecole.fr", "a@[1.2.3]", "a@x.com.", "\"unclosed@example.com", "a@example.com\nb"}) {
    EXPECT_FALSE(CRegularUtil::IsValidEmail(std::string(address))) << address;
  }
  EXPECT_FALSE(CRegularUtil::IsValidEmail(std::nullopt));
  EXPECT_FALSE(CRegularUtil::IsValidEmail(std::string("a@b\xff.com")));            // not UTF-8
  EXPECT_FALSE(CRegularUtil::IsValidEmail("a@" + std::string(64, 'b') + ".com"));  // label > 63
}

TEST(CRegularUtilTest, HostileTextsEndAsNotValid) {
  // Each of these makes the pattern backtrack for far longer than the check allows.
  EXPECT_FALSE(CRegularUtil::IsValidEmail("x@" + std::string(100000, 'b') + "\n@"));
  EXPECT_FALSE(CRegularUtil::IsValidEmail("a@" + std::string(50000, '@') + "\nz"));
  std::string nested = "\"";
  for (int i = 0; i < 20000; ++i) nested += "a\\\"";
  EXPECT_FALSE(CRegularUtil::IsValidEmail(nested + "@x.com"));
  EXPECT_FALSE(CRegularUtil::IsValidEmail(std::string(100000, 'a') + "@"));
  // A long but well-formed local part is still judged by the pattern.
  EXPECT_TRUE(CRegularUtil::IsValidEmail(std::string(1000, 'a') + "@x.com"));
}

}  // namespace
