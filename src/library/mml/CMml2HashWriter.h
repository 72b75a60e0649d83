// Writes an Mml2 text record by record: key<:>value<;> and "\r\n". Nothing is escaped here;
// the object serializer escapes text values before handing them over.
#pragma once

#include <string>
#include <string_view>

namespace Assets::Scripts::CUtility {

class CMml2HashWriter {
 public:
  virtual ~CMml2HashWriter() = default;

  // Appends pKey + "<:>" + pValue + "<;>" + "\r\n"; a repeated key is written again.
  virtual void addKeyValue(std::string_view pKey, std::string_view pValue);
  virtual std::string getMml2String() const { return mStringBuilder; }

  // Appends raw text (the block separators of the container formats).
  void append(std::string_view pText) { mStringBuilder.append(pText); }
  // The text written so far, without a copy.
  const std::string& text() const { return mStringBuilder; }

 private:
  std::string mStringBuilder;
};

}  // namespace Assets::Scripts::CUtility
