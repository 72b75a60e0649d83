// The Mml2 reader (see CMml2HashReader.h).
#include "library/mml/CMml2HashReader.h"

#include <array>

#include "library/convert/CConvert.h"
#include "library/log/CLog.h"
#include "library/mml/CMmlText.h"
#include "library/mml/ConstMml.h"

namespace Assets::Scripts::CUtility {

void CMml2HashReader::loadFromString(std::string_view pMml2_String) {
  mHashMap.clear();
  const std::string text = CMmlText::removeLineBreaks(pMml2_String);
  // The pieces are views into text, which outlives the callbacks; the map receives its own copies.
  CMmlText::forEachPiece(text, ConstMml::Semicolon, [this](std::string_view pRecord) {
    std::array<std::string_view, 2> parts;
    size_t count = 0;
    CMmlText::forEachPiece(pRecord, ConstMml::Colon, [&](std::string_view pPart) {
      // Counting goes on past the second part while storing stops, so a record with too many parts
      // is detected without writing outside the array.
      if (count < parts.size()) parts[count] = pPart;
      ++count;
    });
    if (count == 0) return;
    if (count > 2) {
      CLog::e("splits.length > 2");
      return;
    }
    // A record with a single part is kept as a key with an empty value, so containsKey is true for
    // it. Assigning instead of inserting is what lets a later record replace an earlier one with
    // the same key.
    mHashMap.insert_or_assign(std::string(parts[0]), std::string(count == 2 ? parts[1] : ""));
  });
}

// The other lookups go through here. The pointer refers to the map's own string, so it must not be
// used after loadFromString, which clears the map, or after the reader is gone.
const std::string* CMml2HashReader::find(std::string_view pKey) const {
  auto found = mHashMap.find(pKey);
  return found == mHashMap.end() ? nullptr : &found->second;
}

bool CMml2HashReader::containsKey(std::string_view pKey) const { return find(pKey) != nullptr; }

// Returns a copy, which stays valid after the map is reloaded, unlike the pointer from find.
std::optional<std::string> CMml2HashReader::getValue(std::string_view pKey) const {
  const std::string* value = find(pKey);
  return value == nullptr ? std::nullopt : std::optional<std::string>(*value);
}

std::optional<std::string> CMml2HashReader::getString(std::string_view pKey) const {
  return getValue(pKey);
}

namespace {

// The value as a loose value: none when the key is absent, so that the conversion gives its
// default without an error line.
CValue looseValue(const std::string* pValue) {
  // The alternative is named explicitly so that the value is held as text and the conversion
  // parses it.
  return pValue == nullptr ? CValue() : CValue(std::in_place_type<std::string>, *pValue);
}

}  // namespace

int32_t CMml2HashReader::getInt(std::string_view pKey) const {
  // This getter and the numeric ones below differ only in the conversion they call, which decides
  // the range and the default.
  return CConvert::toInt(looseValue(find(pKey)));
}
int16_t CMml2HashReader::getShort(std::string_view pKey) const {
  return CConvert::toShort(looseValue(find(pKey)));
}
int8_t CMml2HashReader::getSByte(std::string_view pKey) const {
  return CConvert::toSByte(looseValue(find(pKey)));
}
uint8_t CMml2HashReader::getByte(std::string_view pKey) const {
  return CConvert::toByte(looseValue(find(pKey)));
}
int64_t CMml2HashReader::getLong(std::string_view pKey) const {
  return CConvert::toLong(looseValue(find(pKey)));
}
float CMml2HashReader::getFloat(std::string_view pKey) const {
  return CConvert::toFloat(looseValue(find(pKey)));
}
double CMml2HashReader::getDouble(std::string_view pKey) const {
  return CConvert::toDouble(looseValue(find(pKey)));
}

bool CMml2HashReader::getBool(std::string_view pKey) const {
  const std::string* value = find(pKey);
  // The null test comes first because an absent key has no text to dereference.
  return value != nullptr && CConvert::stringToBool(*value);
}

CDateTime CMml2HashReader::getDate(std::string_view pKey) const {
  const std::string* value = find(pKey);
  // An absent key gives a default-constructed date without calling the conversion.
  return value == nullptr ? CDateTime() : CConvert::stringToDate(*value);
}

}  // namespace Assets::Scripts::CUtility
