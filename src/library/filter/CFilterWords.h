// The process-wide filter of unwanted words, Traditional Chinese and English: tests a text
// for listed words and masks the words found. Loads the default lists on first use.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::CUtility {

class CFilterWords {
 public:
  // The single instance, created with both default lists on the first call.
  static CFilterWords& getInstance();
  // Drops the instance and its lists; the next getInstance() builds a new one. References
  // obtained before must not be used afterwards.
  static void dispose();

  // Adds a Chinese entry, unless an equal one is listed or it is empty.
  void addWordTW(std::string_view pKey);
  // Adds " " + pOriginStr to the English list, unless an equal entry is listed or
  // pOriginStr is empty.
  void addWordEN(std::string_view pOriginStr);

  // Whether the text contains a Chinese entry anywhere, or an English word at the start of
  // one of its words (letter case ignored). False for a missing text.
  bool isHasDirtyWord(const std::optional<std::string>& pOriginText) const;
  // The text with the entries found masked: Chinese entries by a mask of their length
  // ("*", "*@", "*@#", "*@#$"), English entries with their blank by "*@#". The result is the
  // lower-cased text with one blank added at each end; a missing text comes back missing.
  std::optional<std::string> getReplaceFilterWord(
      const std::optional<std::string>& pOriginText) const;

  const std::vector<std::string>& wordsTW() const { return mArrayListTW; }
  const std::vector<std::string>& wordsEN() const { return mArrayListEN; }

  void clearWordTW() { mArrayListTW.clear(); }
  void clearWordEN() { mArrayListEN.clear(); }

 private:
  CFilterWords();

  void addWordEN_Default();
  void addWordTW_Default();

  std::vector<std::string> mArrayListTW;
  std::vector<std::string> mArrayListEN;

  static std::mutex sMutex;
  static std::unique_ptr<CFilterWords> sCFilterWords;
};

}  // namespace Assets::Scripts::CUtility
