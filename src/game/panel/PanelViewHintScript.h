// The puzzle scene's hint overlay: the whole picture over the board, shown by the hint
// button and hidden by a press anywhere on it. "GroupBack" (hidden at start) holds the
// picture "ImageViewHint".
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/input/PointerEventData.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::AView::Panel {

class PanelViewHintScript : public engine::Behaviour {
 public:
  static constexpr const char* kGroupBackName = "GroupBack";
  static constexpr const char* kImageViewHintName = "ImageViewHint";

  // A sprite of the whole texture, pivot at its lower-left corner, on "ImageViewHint".
  void setViewHint(const std::shared_ptr<const engine::Texture>& pTexture2D);
  void show();
  // Bound to a press on the overlay.
  void OnPointerDown_Hide(engine::PointerEventData& pBaseEventData);

  bool isShown() const;

 protected:
  void awake() override;

 private:
  engine::Handle<engine::GameObject> mGameGroupBack;
};

}  // namespace Assets::Scripts::AView::Panel
