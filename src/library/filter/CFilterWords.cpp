// The word filter (see CFilterWords.h). Lower-casing covers ASCII and the common
// upper-case letters of Latin-1, Latin Extended-A, Greek and Cyrillic; other text is kept.
#include "library/filter/CFilterWords.h"

#include <algorithm>
#include <cstdint>

#include "library/filter/CFilterWordsDefaults.h"

namespace Assets::Scripts::CUtility {

// Masks or detects listed words with two lists searched in different ways. Chinese entries are
// searched as raw bytes in the text as given, while English entries carry a leading blank and are
// searched in a lower-cased, blank-padded copy. The constructor fills both lists through the same
// add methods callers use, so empty and duplicate entries are kept out there. sMutex guards only
// the creation and disposal of the instance, not the lists.
std::mutex CFilterWords::sMutex;
std::unique_ptr<CFilterWords> CFilterWords::sCFilterWords;

namespace {

char32_t lowerCodePoint(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  // Within these ranges lower case lies 32 above upper case; 0xD7 is the multiplication sign and
  // 0x3A2 is unassigned, so both stay as they are.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
      (c >= 0x410 && c <= 0x42F)) {
    return c + 32;
  }
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  // The lower case of this letter lies back in Latin-1, so it must be caught before the pair rule
  // below.
  if (c == 0x178) return 0xFF;
  // The excluded code points have no partner next to them in this block.
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149 && c != 0x17F) {
    // Latin Extended-A pairs: upper case at even code points, except 0x139-0x148 and
    // 0x179-0x17E, where the upper case is odd.
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // True only for the upper-case half of a pair: 0x100 is even with oddUpper false and gives
    // 0x101, 0x139 is odd with oddUpper true and gives 0x13A.
    if ((c % 2 == 1) == oddUpper) return c + 1;
  }
  return c;
}

// Writes at most three bytes, so c must not exceed 0xFFFF; 0xE9 becomes C3 A9.
void appendUtf8(std::string& pOut, char32_t c) {
  if (c < 0x80) {
    pOut += static_cast<char>(c);
  } else if (c < 0x800) {
    pOut += static_cast<char>(0xC0 | (c >> 6));
    pOut += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    pOut += static_cast<char>(0xE0 | (c >> 12));
    pOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    pOut += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Lower-cases the text; bytes that are not a two-byte UTF-8 sequence of a mapped letter are
// copied unchanged, so invalid UTF-8 passes through as it is.
std::string toLower(std::string_view pText) {
  std::string lower;
  lower.reserve(pText.size());
  for (size_t i = 0; i < pText.size(); ++i) {
    const auto b = static_cast<unsigned char>(pText[i]);
    if (b < 0x80) {
      lower += static_cast<char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
      continue;
    }
    if ((b & 0xE0) == 0xC0 && i + 1 < pText.size() &&
        (static_cast<unsigned char>(pText[i + 1]) & 0xC0) == 0x80) {
      const char32_t c = (static_cast<char32_t>(b & 0x1F) << 6) |
                         (static_cast<unsigned char>(pText[i + 1]) & 0x3F);
      // An overlong pair such as C1 81 decodes to 0x41; it is copied byte by byte instead of being
      // turned into a letter.
      if (c >= 0x80) {
        appendUtf8(lower, lowerCodePoint(c));
        ++i;
        continue;
      }
    }
    // Bytes of longer sequences, Chinese characters among them, arrive here one at a time.
    lower += pText[i];
  }
  return lower;
}

// " " + pText + " " (built by appending: g++ 12 warns falsely on the operator+ chain).
std::string padded(std::string_view pText) {
  std::string text;
  text.reserve(pText.size() + 2);
  text += ' ';
  text.append(pText);
  text += ' ';
  return text;
}

// Counts the bytes that do not continue a sequence, so "王八蛋" with its nine bytes counts as 3.
size_t countCodePoints(std::string_view pText) {
  return static_cast<size_t>(std::count_if(pText.begin(), pText.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Continues after each hit in the old text, so inserted masks are not searched again in the same
// call. pFrom must not be empty: find() would then keep succeeding at the same place and the loop
// would not end.
void replaceAll(std::string& pText, std::string_view pFrom, std::string_view pTo) {
  std::string result;
  size_t start = 0;
  for (size_t found = pText.find(pFrom); found != std::string::npos;
       found = pText.find(pFrom, start)) {
    result.append(pText, start, found - start);
    result += pTo;
    start = found + pFrom.size();
  }
  result.append(pText, start);
  pText = std::move(result);
}

std::string_view maskFor(std::string_view pEntry) {
  const size_t length = countCodePoints(pEntry);
  if (length >= 4) return "*@#$";
  if (length == 3) return "*@#";
  if (length == 2) return "*@";
  return "*";
}

}  // namespace

CFilterWords::CFilterWords() {
  addWordEN_Default();
  addWordTW_Default();
}

CFilterWords& CFilterWords::getInstance() {
  std::lock_guard lock(sMutex);
  // The lock is held while the lists load, so simultaneous first calls build one instance.
  if (sCFilterWords == nullptr) sCFilterWords.reset(new CFilterWords());
  return *sCFilterWords;
}

void CFilterWords::dispose() {
  std::lock_guard lock(sMutex);
  sCFilterWords.reset();
}

void CFilterWords::addWordTW(std::string_view pKey) {
  if (pKey.empty()) return;  // an empty entry would be found in every text
  if (std::find(mArrayListTW.begin(), mArrayListTW.end(), pKey) == mArrayListTW.end()) {
    mArrayListTW.emplace_back(pKey);
  }
}

// The stored blank ties a match to a word start. Letters are stored as given, but searched text is
// lower-cased, so pOriginStr must be lower case to match.
void CFilterWords::addWordEN(std::string_view pOriginStr) {
  if (pOriginStr.empty()) return;  // " " alone would be found in every text
  std::string entry(1, ' ');
  entry.append(pOriginStr);
  if (std::find(mArrayListEN.begin(), mArrayListEN.end(), entry) == mArrayListEN.end()) {
    mArrayListEN.push_back(std::move(entry));
  }
}

void CFilterWords::addWordEN_Default() {
  for (std::string_view word : CFilterWordsDefaults::english()) addWordEN(word);
}

void CFilterWords::addWordTW_Default() {
  for (std::string_view word : CFilterWordsDefaults::traditionalChinese()) addWordTW(word);
}

bool CFilterWords::isHasDirtyWord(const std::optional<std::string>& pOriginText) const {
  if (!pOriginText) return false;
  for (const std::string& entry : mArrayListTW) {
    if (pOriginText->find(entry) != std::string::npos) return true;
  }
  // The added front blank lets an entry match the first word too: "Crap" becomes " crap ", which
  // contains " crap".
  const std::string text = padded(toLower(*pOriginText));
  for (const std::string& entry : mArrayListEN) {
    if (text.find(entry) != std::string::npos) return true;
  }
  return false;
}

std::optional<std::string> CFilterWords::getReplaceFilterWord(
    const std::optional<std::string>& pOriginText) const {
  if (!pOriginText) return pOriginText;
  std::string text = *pOriginText;
  // Each entry works on the text left by the entries before it, so list order affects the result.
  for (const std::string& entry : mArrayListTW) {
    if (text.find(entry) != std::string::npos) {
      replaceAll(text, entry, maskFor(entry));
    }
  }
  text = padded(toLower(text));
  for (const std::string& entry : mArrayListEN) {
    // The mask takes the place of the blank as well: " oh crap now " becomes " oh*@# now ".
    if (text.find(entry) != std::string::npos) replaceAll(text, entry, "*@#");
  }
  return text;
}

}  // namespace Assets::Scripts::CUtility
