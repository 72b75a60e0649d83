// The Mml2 writer (see CMml2HashWriter.h).
#include "library/mml/CMml2HashWriter.h"

#include "library/mml/ConstMml.h"

namespace Assets::Scripts::CUtility {

// The trailing line break only lays the text out: CMml2HashReader removes line breaks before
// splitting, so it does not end up in the next key.
void CMml2HashWriter::addKeyValue(std::string_view pKey, std::string_view pValue) {
  mStringBuilder.append(pKey);
  mStringBuilder.append(ConstMml::Colon);
  mStringBuilder.append(pValue);
  mStringBuilder.append(ConstMml::Semicolon);
  mStringBuilder.append("\r\n");
}

}  // namespace Assets::Scripts::CUtility
