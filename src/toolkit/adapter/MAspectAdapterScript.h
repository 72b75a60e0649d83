// The common lifecycle of the screen adapters: before the first frame the screen's aspect
// (width / height for landscape designs, height / width for portrait ones) is remembered
// and the adapter's rule applied; on every GUI pass, while IsRejustedOnGUI is set, a
// changed aspect (exact comparison) is remembered and the rule applied again.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasScaler.h"

namespace Assets::Scripts::UUtility {

enum class MAspectKind { Landscape, Portrait };

class MAspectAdapterScript : public engine::Behaviour {
 public:
  bool IsRejustedOnGUI;

  float lastScreenAspect() const { return mLastScreenAspect; }

 protected:
  MAspectAdapterScript(MAspectKind pKind, bool pIsRejustedOnGUI)
      : IsRejustedOnGUI(pIsRejustedOnGUI), mKind(pKind) {}

  void start() override;
  void onGUI() override;

  // Applies the class's rule for the aspect.
  virtual void adjustScreen(float pCurrentAspect) = 0;
  // Called after a re-adjustment that a changed aspect caused.
  virtual void onAspectChanged() {}

  float currentAspect() const;
  float screenWidth() const;
  float screenHeight() const;
  // Sets the main camera's viewport, if there is a main camera.
  void setViewport(engine::RectF pViewport) const;
  void setOrthographicSize(float pSize) const;
  // Bars left and right (visible width fraction w), bars top and bottom (height fraction h).
  static engine::RectF pillarbox(float w) { return {(1.0f - w) * 0.5f, 0.0f, w, 1.0f}; }
  static engine::RectF letterbox(float h) { return {0.0f, (1.0f - h) * 0.5f, 1.0f, h}; }
  static constexpr engine::RectF kFullScreen{0.0f, 0.0f, 1.0f, 1.0f};
  // The viewport rules' dead band: one rectangle above it, another below, full screen inside.
  static engine::RectF byBand(float a, float pAbove, float pBelow, engine::RectF pWhenAbove,
                              engine::RectF pWhenBelow) {
    return a > pAbove ? pWhenAbove : a < pBelow ? pWhenBelow : kFullScreen;
  }
  // Sets the match of the canvas scaler on the adapter's own object, if it has one.
  void setMatch(float pMatchWidthOrHeight) const;

 private:
  float mLastScreenAspect = 0.0f;
  MAspectKind mKind;
};

}  // namespace Assets::Scripts::UUtility
