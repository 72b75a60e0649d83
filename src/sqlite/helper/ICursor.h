// A forward-only reader over the rows of one query, with getters by column name.
#pragma once

#include <cstdint>
#include <string>

namespace Assets::Scripts::SqliteUtility {

class ICursor {
 public:
  virtual ~ICursor() = default;

  virtual int32_t getInt(const std::string& pColumnName) = 0;
  virtual int64_t getLong(const std::string& pColumnName) = 0;
  virtual float getFloat(const std::string& pColumnName) = 0;
  virtual double getDouble(const std::string& pColumnName) = 0;
  virtual std::string getString(const std::string& pColumnName) = 0;
  virtual bool getBool(const std::string& pColumnName) = 0;
  virtual bool isRead() = 0;
  virtual void dispose() = 0;
};

}  // namespace Assets::Scripts::SqliteUtility
