// ULog: every line goes to engine::Log; number texts come from CConvert so that they read
// the same as everywhere else.
#include "toolkit/log/ULog.h"

#include "engine/log/Log.h"
#include "library/convert/CConvert.h"
#include "library/convert/CNumberText.h"
#include "library/log/CLog.h"
#include "library/log/CMethodUtil.h"
#include "library/record/CRecordType.h"

namespace Assets::Scripts::UUtility {

using CUtility::CConvert;

// Formats values as text and passes them to the engine's log, keeping no state of its own.
// Building the text is separate from logging for records and coordinates, so describeFields and
// formatFloatXY can be used without writing a line.
void ULog::d(std::string_view pStr) { engine::Log::info(pStr); }

void ULog::d(const engine::Vec2& pVector2) {
  engine::Log::info("x:" + CConvert::toString(pVector2.x) + " y:" + CConvert::toString(pVector2.y));
}

std::string ULog::formatFloatXY(float pX, float pY) {
  return "X:" + CUtility::CNumberText::formatFixed(pX, 1) +
         " Y:" + CUtility::CNumberText::formatFixed(pY, 1);
}

void ULog::logFloatXY(float pX, float pY) { engine::Log::info(formatFloatXY(pX, pY)); }

std::string ULog::describeFields(const CUtility::CRecordObject& pObject) {
  std::string text;
  if (!pObject) return text;
  for (const CUtility::CFieldInfo& field : pObject.type()->fields()) {
    text += field.name();
    text += ':';
    // The name and colon are already added, so a field without a readable value still keeps its
    // line.
    if (field.isValue() && !field.isMissing(pObject.get())) {
      text += CConvert::toString(field.read(pObject.get()));
    }
    text += "\r\n";
  }
  return text;
}

void ULog::d_refactor(const CUtility::CRecordObject& pObject) {
  // describeFields would return an empty text here; leaving early avoids logging a blank line.
  if (!pObject) return;
  engine::Log::info(describeFields(pObject));
}

void ULog::Log(const std::vector<std::int64_t>* pArr) {
  if (pArr == nullptr) return;
  std::string text;
  // {1, 2} gives "1\r\n2\r\n"; an empty vector, unlike a null one, still logs an empty text.
  for (std::int64_t value : *pArr) text += std::to_string(value) + "\r\n";
  engine::Log::info(text);
}

// The default argument is evaluated at the call site, so a wrapper must pass on its own caller's
// location or it will be named itself.
void ULog::logMethodInfo(std::source_location pCaller) {
  engine::Log::info(CUtility::CMethodUtil::GetParentMethodInfo(pCaller));
}

void ULog::e(const std::exception& e) { engine::Log::error(CUtility::CLog::errorText(e)); }

void ULog::e(std::string_view, std::string_view errMsg) { engine::Log::error(errMsg); }

void ULog::w(std::string_view pStr) { engine::Log::warning(pStr); }

}  // namespace Assets::Scripts::UUtility
