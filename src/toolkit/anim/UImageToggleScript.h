// Shows one of two pictures on its object's image, on or off (a sound button's state);
// nothing is shown until one of its operations is called.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "toolkit/anim/USpriteList.h"

namespace Assets::Scripts::UUtility {

class UImageToggleScript : public engine::Behaviour {
 public:
  USprite PSpriteOn;
  USprite PSpriteOff;
  bool PIsOffOrOn = true;  // true: on

  void setImageOffOrOn(bool pIsOffOrOn) {
    PIsOffOrOn = pIsOffOrOn;
    reflashImageByIsOn();
  }
  void setImageOn() { setImageOffOrOn(true); }
  void setImageOff() { setImageOffOrOn(false); }
  // What a button press is bound to.
  void switchImage() { setImageOffOrOn(!PIsOffOrOn); }

 protected:
  void awake() override { mImage = getComponent<engine::ui::Image>(); }

 private:
  void reflashImageByIsOn() {
    if (mImage) assignSpriteIfChanged(*mImage, PIsOffOrOn ? PSpriteOn : PSpriteOff);
  }

  engine::Handle<engine::ui::Image> mImage;
};

}  // namespace Assets::Scripts::UUtility
