// SELECT text from clauses, and the two clause combinations it refuses.
#include "sqlite/helper/CSqliteQueryBuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Assets::Scripts::SqliteUtility::CSqliteQueryBuilder;
using Columns = std::vector<std::optional<std::string>>;

// One call of the builder: its clauses, where an empty text means the clause is left out, and the
// statement expected.
struct BuildCase {
  bool distinct;
  Columns columns;
  std::string where, groupBy, having, orderBy, limit;
  std::string expected;
};

TEST(CSqliteQueryBuilderTest, BuildsTheClausesInOrder) {
  // No columns at all gives "*", but an absent name inside the list keeps its place and its comma,
  // hence "SELECT , b". The limit is copied as it stands, so "x5" passes through and is left for
  // SQLite to judge.
  const BuildCase cases[] = {
      {false,
       {},
       "CategoryID=3",
       "",
       "",
       "LevelNo",
       "",
       "SELECT * FROM tblPuzzle WHERE CategoryID=3 ORDER BY LevelNo"},
      {false, {}, "", "", "", "", "", "SELECT * FROM tblPuzzle"},
      {true, {"a", "b"}, "", "", "", "", "", "SELECT DISTINCT a, b FROM tblPuzzle"},
      {false, {std::nullopt, "b"}, "", "", "", "", "", "SELECT , b FROM tblPuzzle"},
      {false,
       {"Mode", "count(*)"},
       "LevelNo>1",
       "Mode",
       "count(*)>1",
       "Mode",
       "10, 20",
       "SELECT Mode, count(*) FROM tblPuzzle WHERE LevelNo>1 GROUP BY Mode HAVING count(*)>1 "
       "ORDER BY Mode LIMIT 10, 20"},
      {false, {}, "", "", "", "", "x5", "SELECT * FROM tblPuzzle LIMIT x5"},
  };
  for (const BuildCase& c : cases) {
    EXPECT_EQ(CSqliteQueryBuilder::buildQueryString(c.distinct, "tblPuzzle", c.columns, c.where,
                                                    c.groupBy, c.having, c.orderBy, c.limit),
              c.expected);
  }
}

TEST(CSqliteQueryBuilderTest, RefusesHavingWithoutGroupByAndLimitWithoutNumber) {
  // Returns the exception's text, or "no error" when nothing is thrown, so a missing refusal shows
  // up as a failed comparison.
  const auto message = [](const std::string& having, const std::string& limit) {
    try {
      CSqliteQueryBuilder::buildQueryString(false, "T", {}, "", "", having, "", limit);
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // The group-by argument is empty in both calls; here that is what makes the HAVING clause
  // invalid.
  EXPECT_EQ(message("count(*)>1", ""),
            "HAVING clauses are only permitted when using a groupBy clause");
  // "abc" holds no digit and is refused, with the text quoted in the message, while "x5" above is
  // accepted.
  EXPECT_EQ(message("", "abc"), "invalid LIMIT clauses:abc");
}

}  // namespace
