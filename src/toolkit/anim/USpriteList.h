// What the picture behaviours share: the picture type they hold, the one way they assign a
// picture (only when it differs from the one shown), the frame of an endless cycle and the
// wake-up call for the next picture (the main loop sleeps while nothing else moves).
#pragma once

#include <memory>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/world/World.h"

namespace Assets::Scripts::UUtility {

using USprite = std::shared_ptr<const engine::Sprite>;
using USpriteList = std::vector<USprite>;

// Calls target.setSprite(sprite) unless it already shows that sprite; true when it did.
template <class Target>
bool assignSpriteIfChanged(Target& pTarget, const USprite& pSprite) {
  if (pTarget.sprite() == pSprite) return false;
  pTarget.setSprite(pSprite);
  return true;
}

// The frame of an endless cycle: whole frame durations in the total time, modulo the
// count; -1 when there is nothing to cycle through.
inline long repeatFrameIndex(float pTotalSeconds, float pFrameDuration, long pCount) {
  if (pCount <= 0 || pFrameDuration <= 0.0f) return -1;
  return static_cast<long>(static_cast<double>(pTotalSeconds) / pFrameDuration) % pCount;
}

// Asks the world for a frame when the next picture of a flip-book is due: `pSeconds` into
// pictures of `pFrameDuration` each.
inline void wakeForNextPicture(engine::World& pWorld, float pSeconds, float pFrameDuration) {
  if (pFrameDuration <= 0.0f) return;
  const double into = static_cast<double>(pSeconds) -
                      static_cast<double>(pFrameDuration) *
                          static_cast<long>(static_cast<double>(pSeconds) / pFrameDuration);
  pWorld.wakeWithin(static_cast<double>(pFrameDuration) - into);
}

// The sprite at the index, or null outside 0 .. count - 1.
inline USprite spriteAt(const USpriteList& pSprites, long pIndex) {
  if (pIndex < 0 || pIndex >= static_cast<long>(pSprites.size())) return nullptr;
  return pSprites[static_cast<std::size_t>(pIndex)];
}

}  // namespace Assets::Scripts::UUtility
