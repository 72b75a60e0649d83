// Builds SELECT statement text from its clauses. Bad clause combinations (HAVING without
// GROUP BY, a LIMIT without a number) are programming errors and raise std::invalid_argument;
// the helper's query turns them into its ordinary error result.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts::SqliteUtility {

class CSqliteQueryBuilder {
 public:
  CSqliteQueryBuilder() = delete;

  static inline const std::string TAG = "SQLiteQueryBuilder";
  static inline const std::string sRegexStr = R"(\s*\d+\s*(,\s*\d+\s*)?)";

  // An empty column list selects "*"; an absent element of a non-empty list is skipped
  // (with its separating comma). Empty clauses are left out.
  static std::string buildQueryString(bool distinct, const std::string& tables,
                                      const std::vector<std::optional<std::string>>& columns,
                                      const std::string& where, const std::string& groupBy,
                                      const std::string& having, const std::string& orderBy,
                                      const std::string& limit);

  static void appendColumns(std::string& s, const std::vector<std::optional<std::string>>& columns);
  static void appendClause(std::string& s, const std::string& name, const std::string& clause);

  struct TextUtils {
    static bool isEmpty(const std::optional<std::string>& str) { return !str || str->empty(); }
  };
};

}  // namespace Assets::Scripts::SqliteUtility
