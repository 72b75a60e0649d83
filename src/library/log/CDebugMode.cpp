// Reporting (and, in develop mode, raising) of misuse.
#include "library/log/CDebugMode.h"

#include <string>

#include "library/log/CLog.h"

namespace Assets::Scripts::CUtility {

void CDebugMode::checkThrowDevelopNewError(bool pIsThrowDevelopNewError, std::string_view pError) {
  CLog::e(pError);
  if (pIsThrowDevelopNewError) throw CDevelopError(std::string(pError));
}

}  // namespace Assets::Scripts::CUtility
