// The sorted column-value map and the string value each kind of entry is written as.
#include "sqlite/helper/CContentValues.h"

#include <algorithm>

#include "library/convert/CConvert.h"
#include "library/log/CLog.h"

namespace Assets::Scripts::SqliteUtility {

using CUtility::CConvert;
using CUtility::CDateTime;
using CUtility::CLog;
using CUtility::CValue;

namespace {

// Keeps column values in a vector sorted by key, so positions 0 to getCount() - 1 walk the columns
// in key order. Entries enter through put, which finds the slot by binary search; the getters read
// by position or by key, and subGetStringValue turns a value into its text. References and
// pointers to entries point into the vector, so a later put can invalidate them.
const std::string kNoKey;
const CValue kNoValue;

}  // namespace

bool CContentValues::put(const std::string& key, const CValue& value) {
  const auto at = std::lower_bound(mSortedList.begin(), mSortedList.end(), key,
                                   [](const std::pair<std::string, CValue>& entry,
                                      const std::string& k) { return entry.first < k; });
  // lower_bound gives the first key not less than the new one, so a duplicate can only stand here.
  if (at != mSortedList.end() && at->first == key) {
    CLog::e("[Error] CContentValues.put: the key '" + key + "' is already present");
    return false;
  }
  mSortedList.insert(at, {key, value});
  return true;
}

bool CContentValues::put(const std::string& key, const std::optional<std::string>& value) {
  // An absent optional becomes the empty text, not none, so isText is true for it.
  return put(key, CValue(value.value_or(std::string())));
}

int32_t CContentValues::getCount() const { return static_cast<int32_t>(mSortedList.size()); }

const std::string& CContentValues::getKey(int32_t index) const {
  if (index < 0 || index >= getCount()) {
    return kNoKey;
  }
  return mSortedList[static_cast<size_t>(index)].first;
}

const CValue& CContentValues::getValue(int32_t index) const {
  if (index < 0 || index >= getCount()) {
    return kNoValue;
  }
  return mSortedList[static_cast<size_t>(index)].second;
}

const CValue* CContentValues::getValue(const std::string& key) const {
  for (const auto& entry : mSortedList) {
    if (entry.first == key) {
      return &entry.second;
    }
  }
  // A null pointer marks a missing key, which differs from a present key whose value is none.
  return nullptr;
}

bool CContentValues::isText(int32_t index) const {
  return std::holds_alternative<std::string>(getValue(index));
}

std::string CContentValues::getStringValue(int32_t index) const {
  return subGetStringValue(getValue(index));
}

std::string CContentValues::getStringValue(const std::string& key) const {
  const CValue* value = getValue(key);
  return value != nullptr ? subGetStringValue(*value) : std::string();
}

std::string CContentValues::subGetStringValue(const CValue& pValue) {
  if (const bool* flag = std::get_if<bool>(&pValue)) {
    return *flag ? "1" : "0";
  }
  if (const CDateTime* date = std::get_if<CDateTime>(&pValue)) {
    return CConvert::toDateTimeString(*date);
  }
  return CConvert::toString(pValue);
}

}  // namespace Assets::Scripts::SqliteUtility
