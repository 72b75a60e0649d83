// What the single and the queued toast panel share: the scene layout they work on
// ("GroupBack" with a group alpha, its child "TextToast"), the toast overloads that forward
// to showToast with the default font size and times, and the untimed and instant states.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::UUtility {

class PanelToastBase : public engine::Behaviour {
 public:
  static constexpr const char* kGroupBackName = "GroupBack";
  static constexpr const char* kTextToastName = "TextToast";
  static constexpr float kKeepSeconds = 2.0f;
  static constexpr float kLongKeepSeconds = 3.0f;
  static constexpr float kFadeOutSeconds = 1.0f;

  void toast(std::int32_t pFontSize, const std::string& pStr, float pKeepSeconds,
             float pFadeOutSeconds) {
    showToast(pFontSize, pStr, pKeepSeconds, pFadeOutSeconds);
  }
  void toast(const std::string& pStr, float pKeepSeconds, float pFadeOutSeconds) {
    showToast(mDefaultFontSize, pStr, pKeepSeconds, pFadeOutSeconds);
  }
  void toast(const std::string& pStr) {
    showToast(mDefaultFontSize, pStr, kKeepSeconds, kFadeOutSeconds);
  }
  void toast(std::int32_t pFontSize, const std::string& pStr) {
    showToast(pFontSize, pStr, kKeepSeconds, kFadeOutSeconds);
  }
  void toastLong(const std::string& pStr) {
    showToast(mDefaultFontSize, pStr, kLongKeepSeconds, kFadeOutSeconds);
  }

  virtual void showToast(std::int32_t pFontSize, const std::string& pStr, float pKeepSeconds,
                         float pFadeOutSeconds) = 0;
  // Shows the text at once with the default size and no timing; it stays until hidden.
  void toast_Pause(const std::string& pStr);
  // Group alpha 0 and "GroupBack" inactive, at once; running timing is left alone.
  void hide();

  std::int32_t defaultFontSize() const { return mDefaultFontSize; }
  // Whether a shown text is read after what the voice is saying rather than in its place.
  virtual bool speaksAfterCurrent() const { return false; }

 protected:
  void awake() override;
  void onEnable() override;

  // "GroupBack" active, alpha 1, the text and its size (for the parts the scene has); the
  // voice reads the text.
  void showNow(std::int32_t pFontSize, const std::string& pStr);

  engine::Handle<engine::GameObject> mGameGroupBack;
  engine::Handle<engine::ui::CanvasGroup> mCanvasGroup;
  engine::Handle<engine::ui::Text> mTextToast;
  std::int32_t mDefaultFontSize = 0;
};

}  // namespace Assets::Scripts::UUtility
