// The marker on the next level to play in the category detail scene: a picture shown,
// hidden and moved by the scene's controller.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"

namespace Assets::Scripts::AView {

class ViewNewestScript : public engine::Behaviour {
 public:
  void show() {
    if (mImage) mImage->setEnabled(true);
  }
  void hide() {
    if (mImage) mImage->setEnabled(false);
  }
  bool isShown() const { return mImage && mImage->enabled(); }
  void setLocalPosition(float pCx, float pCy) { transform().setLocalPosition({pCx, pCy, 0.0f}); }

 protected:
  void awake() override { mImage = getComponent<engine::ui::Image>(); }

 private:
  engine::Handle<engine::ui::Image> mImage;
};

}  // namespace Assets::Scripts::AView
