// A version main.second.third, built from its text ("1.2.3") or its integer form
// main * 100 + second * 10 + third (so second and third stay within 0..9 to be faithful).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Assets::Scripts::CUtility {

class CVersionData {
 public:
  // Split at every "."; 1 to 3 parts become main, second, third (each CConvert::toInt,
  // default 0); any other count, or a missing text, leaves all three 0.
  explicit CVersionData(std::optional<std::string_view> pVersionName);
  explicit CVersionData(int pAVersionInt);
  virtual ~CVersionData() = default;

  virtual const std::string& VersionName() const { return mVersionName; }
  virtual std::string VersionNameWithPrefixV() const { return "v" + mVersionName; }
  // At least pAVersion, comparing main, then second, then third.
  virtual bool isGreatOrEqual(const CVersionData& pAVersion) const;
  virtual int IntValue() const { return mIntValue; }

  int mMainSerialNo = 0;
  int mSecondSerialNo = 0;
  int mThirdSerialNo = 0;
  std::string mVersionName;
  int mIntValue = 0;

 private:
  void rebuildName();
};

}  // namespace Assets::Scripts::CUtility
