// Keeps a text inside its box, in every language: when its words need more room than the
// box has, the box grows taller (and the plate behind it with it) up to a maximum height;
// beyond that the font shrinks, down to a smallest size. A smaller size is also taken when
// it keeps a word, or a phrase of a text spaced by phrases, from breaking across lines. Measured by
// the world's text metrics each time the text or its font size changes; without metrics nothing
// changes.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

namespace Assets::Scripts::UUtility {

class UTextFitScript : public engine::Behaviour {
 public:
  static constexpr int kDefaultMinFontSize = 14;
  // Room kept free at the box's sides, so a window scale that rounds glyphs wider still
  // breaks the lines where they were measured.
  static constexpr float kSideRoom = 2.0f;

  struct Fit {
    int fontSize;
    float boxHeight;
  };

  // `pPlate` (may be null) grows by as much as the box; the box grows to `pMaxHeight` at
  // most (its own height or less: it never grows).
  void setup(engine::GameObject* pPlate, float pMaxHeight, int pMinFontSize = kDefaultMinFontSize);
  // What the text would be given at `pFontSize` in this box: the box height and font size.
  Fit fitFor(const std::string& pText, int pFontSize) const;
  float maxHeight() const { return mMaxHeight; }
  int minFontSize() const { return mMinFontSize; }

 protected:
  void awake() override;
  void onGUI() override;

 private:
  engine::Handle<engine::GameObject> mPlate;
  engine::Vec2 mBaseBox{};
  engine::Vec2 mBasePlate{};
  float mMaxHeight = 0.0f;
  int mMinFontSize = kDefaultMinFontSize;
  int mBaseFontSize = 0;     // the size the text was given
  int mAppliedFontSize = 0;  // the size this fit set
  std::string mFittedText;
};

}  // namespace Assets::Scripts::UUtility
