// Named animations: starting, showing a frame, and the per-frame advance with its front
// and back actions.
#include "toolkit/anim/USpriteCustomAnimateScript.h"

#include "toolkit/log/ULog.h"

namespace Assets::Scripts::UUtility {

// Enabling copies the frames and records of PListAParam into dictionaries, and from then on
// pictures and actions are found by string key. A start resets the clock, index and cycle count
// and shows frame 0. After that update adds up time, steps the index, runs the front and back
// actions around the picture change and counts finished cycles. The number of frames is still read
// from PListAParam, so editing that list later changes the cycle length but not the stored
// pictures.
void USpriteCustomAnimateScript::onEnable() {
  mSpriteRenderer = getComponent<engine::SpriteRenderer>();
  for (const AParam& param : PListAParam) {
    for (std::size_t i = 0; i < param.PListSprite.size(); ++i) {
      mCDictStringSprite.put(frameKey(param.AnimateType, static_cast<std::int32_t>(i)),
                             param.PListSprite[i]);
    }
    mCDictAnimateType_AParam.put(param.AnimateType, param);
  }
}

void USpriteCustomAnimateScript::subPlayAnimate(const std::string& pAnimateType,
                                                std::int32_t pPlayTimes) {
  mAnimateType = pAnimateType;
  mPlayTypeRemainTimes = pPlayTimes;
  mAccSeconds = 0.0f;
  mFrameIndex = 0;
  // The result is ignored: without a picture for frame 0 the animation still counts as started,
  // and mFrameDuration keeps its former value.
  changeSpriteByAnimateTypeFrameIndex_B(pAnimateType, 0);
  mIsAnimate = true;
}

void USpriteCustomAnimateScript::continuePlayAnimateLoop(const std::string& pNewAnimateType) {
  if (mAnimateType == pNewAnimateType) return;
  // subPlayAnimate switches animating on, so the pause state is saved and put back; a paused
  // object shows frame 0 of the new animation and stays there.
  const bool wasAnimate = mIsAnimate;
  subPlayAnimate(pNewAnimateType, -1);
  mIsAnimate = wasAnimate;
}

void USpriteCustomAnimateScript::setSpriteBy(const std::string& pAnimateType,
                                             std::int32_t pFrameIndex) {
  if (mIsDebugLog) ULog::d("setSpriteBy " + pAnimateType + " " + std::to_string(pFrameIndex));
  const USprite sprite = mCDictStringSprite.get(frameKey(pAnimateType, pFrameIndex));
  if (sprite && mSpriteRenderer) assignSpriteIfChanged(*mSpriteRenderer, sprite);
}

void USpriteCustomAnimateScript::addActionToFrameFront(const std::string& pAnimateType,
                                                       std::int32_t pFrameIndex, Action pAction) {
  mCDictStringActionFront.put(frameKey(pAnimateType, pFrameIndex), std::move(pAction));
}

void USpriteCustomAnimateScript::addActionToFrameBack(const std::string& pAnimateType,
                                                      std::int32_t pFrameIndex, Action pAction) {
  mCDictStringActionBack.put(frameKey(pAnimateType, pFrameIndex), std::move(pAction));
}

void USpriteCustomAnimateScript::addActionToTypeLast(const std::string& pAnimateType,
                                                     Action pAction) {
  addActionToFrameBack(pAnimateType, getMaxFrameIndex(pAnimateType), std::move(pAction));
}

void USpriteCustomAnimateScript::replaceSprite(const std::string& pKey, std::int32_t pIndex,
                                               USprite pSprite, bool pIsChangeSpriteRightNow) {
  // Only the dictionary changes, not the frame count: a picture stored past the last index is not
  // reached by update, though setSpriteBy can show it.
  mCDictStringSprite.put(frameKey(pKey, pIndex), pSprite);
  if (pIsChangeSpriteRightNow && mSpriteRenderer) assignSpriteIfChanged(*mSpriteRenderer, pSprite);
}

std::int32_t USpriteCustomAnimateScript::getMaxFrameIndex(const std::string& pAnimateType) const {
  for (const AParam& param : PListAParam) {
    if (param.AnimateType == pAnimateType)
      return static_cast<std::int32_t>(param.PListSprite.size()) - 1;
  }
  // An animation with an empty picture list gives the same -1, from 0 - 1.
  return -1;
}

bool USpriteCustomAnimateScript::changeSpriteByAnimateTypeFrameIndex_B(
    const std::string& pAnimateType, std::int32_t pFrameIndex) {
  const std::string key = frameKey(pAnimateType, pFrameIndex);
  const USprite sprite = mCDictStringSprite.get(key);
  if (!sprite) {
    ULog::w("changeSpriteByAnimateTypeFrameIndex_B  aSprite == null");
    return false;
  }
  if (const std::optional<AParam> param = mCDictAnimateType_AParam.get(pAnimateType)) {
    mFrameDuration = param->FrameDuration;
  }
  // The assignment must stay left of mIsDebugLog, or short-circuiting would skip it whenever
  // logging is off.
  if (mSpriteRenderer && assignSpriteIfChanged(*mSpriteRenderer, sprite) && mIsDebugLog) {
    ULog::d("changeSprite " + key);
  }
  return true;
}

void USpriteCustomAnimateScript::subCheckActionBack() {
  // The index has already moved on, so the replaced frame is one back: with three pictures, index
  // 2 gives 1 and index 0 wraps to 2.
  const std::int32_t previous =
      mFrameIndex == 0 ? getMaxFrameIndex(*mAnimateType) : mFrameIndex - 1;
  const std::string key = frameKey(*mAnimateType, previous);
  if (const Action action = mCDictStringActionBack.get(key)) {
    action();
    if (mIsDebugLog) ULog::d("subCheckActionBack " + key);
  }
}

void USpriteCustomAnimateScript::update(float dt) {
  if (!mAnimateType || !mSpriteRenderer || !mIsAnimate) return;
  if (mPlayTypeRemainTimes != -1 && mPlayTypeRemainTimes <= 0) return;
  mAccSeconds += dt;
  // Must come before the early return, because a picture still waiting needs the wake-up: 0.1 s
  // into a 0.3 s picture it asks for a frame within 0.2 s.
  wakeForNextPicture(world(), mAccSeconds, mFrameDuration);
  if (mAccSeconds < mFrameDuration) return;
  mAccSeconds -= mFrameDuration;  // at most one frame per engine frame; the rest carries over

  const std::string type = *mAnimateType;  // actions may start another animation
  ++mFrameIndex;
  if (mFrameIndex > getMaxFrameIndex(type)) {
    mFrameIndex = 0;
    // Only a positive count is used up: -1 stays endless, while playAnimateOnce goes from 1 to 0
    // at its first wrap and so ends.
    if (mPlayTypeRemainTimes > 0) --mPlayTypeRemainTimes;
    subCheckActionBack();
  }
  if (mPlayTypeRemainTimes == 0) return;  // ended: the last frame stays, the index is 0
  // Runs before the picture is looked up, so a front action can still exchange it through
  // replaceSprite.
  if (const Action front = mCDictStringActionFront.get(frameKey(type, mFrameIndex))) front();
  changeSpriteByAnimateTypeFrameIndex_B(type, mFrameIndex);
  subCheckActionBack();
}

}  // namespace Assets::Scripts::UUtility
