// The plain file writers: replace vs append, folders made on demand, errors swallowed.
#include "library/log/CFileUtil.h"

#include <gtest/gtest.h>

#include "library/TempFolder.h"
#include "library/log/CLog.h"

using namespace Assets::Scripts::CUtility;

TEST(CFileUtil, WriteReplacesAndAppendKeeps) {
  TempFolder tmp;
  const std::string w = tmp.path("a/b/w.txt");
  EXPECT_TRUE(CFileUtil::writeToFile(w, "one"));
  EXPECT_TRUE(CFileUtil::writeToFile(w, "two"));
  EXPECT_EQ(TempFolder::read(w), "two\r\n");
  const std::string a = tmp.path("c/a.txt");
  EXPECT_TRUE(CFileUtil::appendToFile(a, "one"));
  EXPECT_TRUE(CFileUtil::appendToFile(a, "two"));
  EXPECT_EQ(TempFolder::read(a), "one\r\ntwo\r\n");
}

TEST(CFileUtil, ErrorsAreSwallowedSilently) {
  TempFolder tmp;
  CLogCapture capture;
  EXPECT_FALSE(CFileUtil::writeToFile(tmp.path(), "a folder is not a file"));
  EXPECT_FALSE(CFileUtil::appendToFile("", "no path"));
  EXPECT_TRUE(capture.all().empty());
}
