// SELECT text from clauses, refusing HAVING without GROUP BY and a LIMIT without a number.
#include "sqlite/helper/CSqliteQueryBuilder.h"

#include <regex>
#include <stdexcept>

namespace Assets::Scripts::SqliteUtility {

// For table "t", no columns, where "a>1", orderBy "a" and limit "10" the result is "SELECT * FROM
// t WHERE a>1 ORDER BY a LIMIT 10". The clauses are appended in the order SQL's grammar demands,
// and their text goes in unchanged.
std::string CSqliteQueryBuilder::buildQueryString(
    bool distinct, const std::string& tables,
    const std::vector<std::optional<std::string>>& columns, const std::string& where,
    const std::string& groupBy, const std::string& having, const std::string& orderBy,
    const std::string& limit) {
  if (groupBy.empty() && !having.empty()) {
    throw std::invalid_argument("HAVING clauses are only permitted when using a groupBy clause");
  }
  // Compiled once, on the first call that gets this far, and then reused, since building a regex
  // is costly.
  static const std::regex limitPattern(sRegexStr);
  if (!limit.empty() && !std::regex_search(limit, limitPattern)) {
    throw std::invalid_argument("invalid LIMIT clauses:" + limit);
  }

  std::string s;
  s.reserve(120);
  s += "SELECT ";
  if (distinct) {
    s += "DISTINCT ";
  }
  if (!columns.empty()) {
    appendColumns(s, columns);
  } else {
    s += "* ";
  }
  s += "FROM ";
  s += tables;
  appendClause(s, " WHERE ", where);
  appendClause(s, " GROUP BY ", groupBy);
  appendClause(s, " HAVING ", having);
  appendClause(s, " ORDER BY ", orderBy);
  appendClause(s, " LIMIT ", limit);
  return s;
}

void CSqliteQueryBuilder::appendColumns(std::string& s,
                                        const std::vector<std::optional<std::string>>& columns) {
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i]) {
      if (i > 0) {
        s += ", ";
      }
      s += *columns[i];
    }
  }
  // Separates the last column from the "FROM " that buildQueryString appends next.
  s += ' ';
}

// The name brings its own spaces on both sides, so a skipped clause leaves no stray blanks.
void CSqliteQueryBuilder::appendClause(std::string& s, const std::string& name,
                                       const std::string& clause) {
  if (!clause.empty()) {
    s += name;
    s += clause;
  }
}

}  // namespace Assets::Scripts::SqliteUtility
