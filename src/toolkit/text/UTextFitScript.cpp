// Fitting: the smallest growth that holds the text at its own size, else the largest font
// that fits the tallest box; a size that keeps words and phrases whole comes first.
#include "toolkit/text/UTextFitScript.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/world/World.h"

namespace Assets::Scripts::UUtility {

void UTextFitScript::setup(engine::GameObject* pPlate, float pMaxHeight, int pMinFontSize) {
  mPlate = engine::Handle<engine::GameObject>(pPlate);
  mBasePlate = pPlate ? pPlate->transform().size() : engine::Vec2{};
  mBaseBox = transform().size();
  mMaxHeight = std::max(pMaxHeight, mBaseBox.y);
  mMinFontSize = pMinFontSize;
}

void UTextFitScript::awake() {
  if (mMaxHeight <= 0.0f) setup(nullptr, transform().size().y);
}

UTextFitScript::Fit UTextFitScript::fitFor(const std::string& pText, int pFontSize) const {
  engine::ui::TextMetrics* metrics = const_cast<UTextFitScript*>(this)->world().textMetrics();
  if (!metrics || pText.empty()) return {pFontSize, mBaseBox.y};
  const float width = mBaseBox.x - 2 * kSideRoom;
  // The largest size that fits the tallest box, first with no word or phrase broken
  // apart, else as it comes.
  for (const bool wordsWhole : {true, false}) {
    for (int size = pFontSize; size >= std::min(mMinFontSize, pFontSize); --size) {
      const engine::ui::TextMetrics::Extent need = metrics->measure(pText, size, width);
      if (need.size.x > width || need.size.y > mMaxHeight) continue;
      if (wordsWhole && !need.wordsWhole) continue;
      return {size, std::clamp(need.size.y, mBaseBox.y, mMaxHeight)};
    }
  }
  return {std::min(mMinFontSize, pFontSize), mMaxHeight};
}

void UTextFitScript::onGUI() {
  auto* text = getComponent<engine::ui::Text>();
  if (!text) return;
  if (text->fontSize() != mAppliedFontSize) mBaseFontSize = text->fontSize();
  const std::string shown = text->displayText();
  if (shown == mFittedText && text->fontSize() == mAppliedFontSize) return;
  const Fit fit = fitFor(shown, mBaseFontSize);
  text->setFontSize(fit.fontSize);
  mAppliedFontSize = fit.fontSize;
  mFittedText = shown;
  transform().setSize({mBaseBox.x, fit.boxHeight});
  if (mPlate)
    mPlate->transform().setSize({mBasePlate.x, mBasePlate.y + fit.boxHeight - mBaseBox.y});
}

}  // namespace Assets::Scripts::UUtility
