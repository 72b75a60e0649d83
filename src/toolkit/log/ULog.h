// The engine-side log facade: texts, vectors, numbers, a record's fields and errors written
// to the engine's log at info or error level. Toolkit and game code log through it (or
// UDebug, which can also copy lines to dated files).
#pragma once

#include <cstdint>
#include <exception>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "library/record/CRecord.h"

namespace Assets::Scripts::UUtility {

class ULog {
 public:
  ULog() = delete;

  static void d(std::string_view pStr);
  static void log(std::string_view pStr) { d(pStr); }
  // "x:" + x + " y:" + y.
  static void d(const engine::Vec2& pVector2);
  // "X:" + x + " Y:" + y, each with one decimal.
  static void logFloatXY(float pX, float pY);
  // One "name:value\r\n" per field of the record's table, in table order; a missing value
  // (or a child record) gives nothing after the colon. An object without a table logs
  // nothing.
  static void d_refactor(const CUtility::CRecordObject& pObject);
  template <class T>
  static void d_refactor(T& pObject) {
    d_refactor(CUtility::CRecordObject::ref(pObject));
  }
  // Each number followed by "\r\n"; a missing array logs nothing.
  static void Log(const std::vector<std::int64_t>* pArr);
  // The method that called logMethodInfo, as "Type.method".
  static void logMethodInfo(std::source_location pCaller = std::source_location::current());
  // The error's full text form (type and message) at error level.
  static void e(const std::exception& e);
  // errMsg alone at error level; the category is not part of the line.
  static void e(std::string_view pCategory, std::string_view errMsg);
  // Warnings: the engine's warning level.
  static void w(std::string_view pStr);

  // The texts d_refactor and logFloatXY log, for callers that want them as text.
  static std::string describeFields(const CUtility::CRecordObject& pObject);
  static std::string formatFloatXY(float pX, float pY);
};

}  // namespace Assets::Scripts::UUtility
