// The develop switch: misuse that a release build only reports (on the standard error)
// becomes a raised CDevelopError while IsThrowDevelopNewError is on, so it is found early.
#pragma once

#include <atomic>
#include <stdexcept>
#include <string_view>

namespace Assets::Scripts::CUtility {

class CDevelopError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CDebugMode {
 public:
  // The property IsThrowDevelopNewError (off until set).
  static void setIsThrowDevelopNewError(bool pValue) { mIsThrowDevelopNewError = pValue; }
  static bool isThrowDevelopNewError() { return mIsThrowDevelopNewError; }

  // Writes pError with CLog::e; then raises CDevelopError(pError) when the flag is true.
  static void checkThrowDevelopNewError(bool pIsThrowDevelopNewError, std::string_view pError);
  static void checkThrowDevelopNewError(std::string_view pError) {
    checkThrowDevelopNewError(mIsThrowDevelopNewError, pError);
  }

 private:
  static inline std::atomic<bool> mIsThrowDevelopNewError{false};
};

}  // namespace Assets::Scripts::CUtility
