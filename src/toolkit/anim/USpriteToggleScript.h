// Shows one of two pictures on its object's sprite renderer, on or off.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "toolkit/anim/USpriteList.h"

namespace Assets::Scripts::UUtility {

// Keeps an on/off flag and puts the matching picture on the sprite renderer whenever a setter
// runs. The renderer is looked up on enabling, which draws nothing itself: a state set earlier is
// remembered but appears only with the next setter call.
class USpriteToggleScript : public engine::Behaviour {
 public:
  USprite P_SpriteOn;
  USprite P_SpriteOff;

  void setSpriteOffOrOn(bool pIsOffOrOn) {
    mIsOffOrOn = pIsOffOrOn;
    reflashSpriteByIsOn();
  }
  void setSpriteOn() { setSpriteOffOrOn(true); }
  void setSpriteOff() { setSpriteOffOrOn(false); }
  void switchSprite() { setSpriteOffOrOn(!mIsOffOrOn); }
  bool isOn() const { return mIsOffOrOn; }

 protected:
  void onEnable() override { mSpriteRenderer = getComponent<engine::SpriteRenderer>(); }

 private:
  void reflashSpriteByIsOn() {
    if (mSpriteRenderer)
      assignSpriteIfChanged(*mSpriteRenderer, mIsOffOrOn ? P_SpriteOn : P_SpriteOff);
  }

  engine::Handle<engine::SpriteRenderer> mSpriteRenderer;
  // On from the beginning, so a first switchSprite shows P_SpriteOff.
  bool mIsOffOrOn = true;
};

}  // namespace Assets::Scripts::UUtility
