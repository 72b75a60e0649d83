// A one-shot flip-book on its object's image: played forward from the first picture to the
// last, or backward from the last to the first, one picture per frame duration.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "toolkit/anim/USpriteList.h"

namespace Assets::Scripts::UUtility {

class UImageAnimateScript : public engine::Behaviour {
 public:
  float FrameDuration = 0.5f;
  USpriteList Sprites;

  // Either may be called before the behaviour's first frame.
  void playForward() { play(true); }
  void playBackward() { play(false); }
  bool isPlaying() const { return mIsPlaying; }
  std::int32_t currentSpriteIndex() const { return mCurrentSpriteIndex; }

 protected:
  void start() override;
  void update(float dt) override;

 private:
  void play(bool pIsForward);
  void show();

  engine::Handle<engine::ui::Image> mImage;
  float mAccSeconds = 0.0f;
  std::int32_t mSpriteCount = 0;
  bool mIsPlaying = false;
  bool mIsForward = true;
  std::int32_t mCurrentSpriteIndex = 0;
};

}  // namespace Assets::Scripts::UUtility
