// Named flip-book animations on its object's sprite renderer, with actions run just before
// a frame is shown (front) or when the next frame replaces it (back). Each animation is an
// AParam record; frames and actions are kept under frame keys "name_index".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "library/collections/CDictionary.h"
#include "toolkit/anim/USpriteList.h"

namespace Assets::Scripts::UUtility {

// One named animation: its frames in order and the seconds each is shown.
struct AParam {
  std::string AnimateType;
  float FrameDuration = 0.3f;
  USpriteList PListSprite;
};

class USpriteCustomAnimateScript : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  bool mIsDebugLog = false;
  std::vector<AParam> PListAParam;

  // Start at frame 0: endless, one cycle, or pPlayTimes cycles (-1 endless; 0 shows frame
  // 0 and does not advance). Starting always allows animating again.
  void playAnimateLoop(const std::string& pAnimateType) { subPlayAnimate(pAnimateType, -1); }
  void playAnimateOnce(const std::string& pAnimateType) { subPlayAnimate(pAnimateType, 1); }
  void playAnimate(const std::string& pAnimateType, std::int32_t pPlayTimes) {
    subPlayAnimate(pAnimateType, pPlayTimes);
  }
  // Nothing when that animation is already set; else an endless start that leaves the
  // pause state alone.
  void continuePlayAnimateLoop(const std::string& pNewAnimateType);
  // Shows that frame now, if it exists; the animation state is untouched.
  void setSpriteBy(const std::string& pAnimateType, std::int32_t pFrameIndex);

  void addActionToFrameFront(const std::string& pAnimateType, std::int32_t pFrameIndex,
                             Action pAction);
  void addActionToFrameBack(const std::string& pAnimateType, std::int32_t pFrameIndex,
                            Action pAction);
  // The back action of the animation's last frame: runs when a cycle completes.
  void addActionToTypeLast(const std::string& pAnimateType, Action pAction);
  void replaceSprite(const std::string& pKey, std::int32_t pIndex, USprite pSprite,
                     bool pIsChangeSpriteRightNow);
  void replaceSprite(const std::string& pKey, std::int32_t pIndex, USprite pSprite) {
    replaceSprite(pKey, pIndex, std::move(pSprite), false);
  }

  bool getIsAnimate() const { return mIsAnimate; }
  void setIsAnimate(bool pIsAnimate) { mIsAnimate = pIsAnimate; }
  const std::optional<std::string>& getAnimateType() const { return mAnimateType; }
  std::int32_t getPlayRemainTimes() const { return mPlayTypeRemainTimes; }
  std::int32_t getFrameIndex() const { return mFrameIndex; }

  static std::string frameKey(const std::string& pAnimateType, std::int32_t pFrameIndex) {
    return pAnimateType + "_" + std::to_string(pFrameIndex);
  }

 protected:
  void onEnable() override;
  void update(float dt) override;

 private:
  void subPlayAnimate(const std::string& pAnimateType, std::int32_t pPlayTimes);
  std::int32_t getMaxFrameIndex(const std::string& pAnimateType) const;
  bool changeSpriteByAnimateTypeFrameIndex_B(const std::string& pAnimateType,
                                             std::int32_t pFrameIndex);
  void subCheckActionBack();

  CUtility::CDictionary<std::string, Action> mCDictStringActionFront;
  CUtility::CDictionary<std::string, Action> mCDictStringActionBack;
  CUtility::CDictionary<std::string, USprite> mCDictStringSprite;
  CUtility::CDictionary<std::string, std::optional<AParam>> mCDictAnimateType_AParam;
  engine::Handle<engine::SpriteRenderer> mSpriteRenderer;
  bool mIsAnimate = true;
  float mAccSeconds = 0.0f;
  std::optional<std::string> mAnimateType;
  std::int32_t mPlayTypeRemainTimes = 0;
  float mFrameDuration = 0.0f;
  std::int32_t mFrameIndex = 0;
};

}  // namespace Assets::Scripts::UUtility
