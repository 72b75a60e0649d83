// A ring drawn round a control above everything on screen: a top-level overlay canvas that
// follows its target each frame. The focus ring is a full two-tone frame just outside the
// target; the pick ring is two-tone corner brackets inside it, so the two differ in shape
// as well as colour and both show when they mark the same piece.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace Assets::Scripts::UUtility {

class UFocusRing {
 public:
  enum class Style { Frame, Corners };
  // Above every scene canvas, toasts and dialogs included.
  static constexpr int kSortingOrder = 30000;
  static constexpr float kBandWidth = 4.0f;  // the light band, design pixels
  static constexpr float kEdgeWidth = 2.0f;  // the dark edge on each side of it

  UFocusRing(const char* pName, Style pStyle) : mName(pName), mStyle(pStyle) {}

  // Shows the ring round `pArea` (design pixels, y down), or hides it for none.
  void show(engine::World& pWorld, const engine::RectF* pArea);
  void hide(engine::World& pWorld) { show(pWorld, nullptr); }
  bool shown() const { return static_cast<bool>(mRoot); }

 private:
  const char* mName;
  Style mStyle;
  engine::Handle<engine::GameObject> mRoot;
};

}  // namespace Assets::Scripts::UUtility
