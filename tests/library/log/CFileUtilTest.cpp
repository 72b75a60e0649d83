// The plain file access: replace vs append, folders made on demand, whole-file reads, errors
// swallowed.
#include "library/log/CFileUtil.h"

#include <gtest/gtest.h>

#include "library/TempFolder.h"
#include "library/log/CLog.h"

using namespace Assets::Scripts::CUtility;

// The checks run against real files in a temporary folder and compare the bytes on disk with the
// text passed in. writeToFile and appendToFile end each text with "\r\n", while appendRaw adds
// nothing, so readAll can be checked byte for byte. A failure shows only in the result: false from
// a write, nullopt from a read.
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

TEST(CFileUtil, ReadAllGivesTheBytesOrNone) {
  TempFolder tmp;
  const std::string f = tmp.path("bytes.bin");
  // The explicit length of 6 keeps the zero byte; without it the string would end after "a".
  const std::string bytes("a\0b\r\n\xff", 6);
  ASSERT_TRUE(CFileUtil::appendRaw(f, bytes));
  EXPECT_EQ(CFileUtil::readAll(f), bytes);
  EXPECT_EQ(CFileUtil::readAll(tmp.path("missing.txt")), std::nullopt);
  EXPECT_EQ(CFileUtil::readAll(tmp.path()), std::nullopt) << "a folder is no file";
  ASSERT_TRUE(CFileUtil::writeToFile(tmp.path("empty.txt"), ""));
  // An empty text still gets its line end.
  EXPECT_EQ(CFileUtil::readAll(tmp.path("empty.txt")), "\r\n");
}
