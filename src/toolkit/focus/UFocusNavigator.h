// Keyboard play for every scene: a visible ring marks the focused control (a button, a
// thumbnail or any object that takes presses), drawn above everything; Tab (Shift+Tab backwards)
// and the arrow keys move it, Enter or Space press it as a click on its centre would, Escape
// presses the scene's "ButtonReturn" (or the only control there is, as a message's one button).
// Controls covered by an open message are passed, as a press would not reach them. A draggable
// object (a puzzle piece) is picked by Enter instead; a second Enter on another one drags the
// picked one there through the pointer path, so a drop does what a mouse drag does; Escape cancels
// a pick. Lives on one object kept through scene changes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Behaviour.h"
#include "toolkit/focus/UFocusRing.h"

namespace engine {
class GameObject;
}

namespace Assets::Scripts::UUtility {

class UFocusNavigator : public engine::Behaviour {
 public:
  static constexpr const char* kRingName = "FocusRing";
  static constexpr const char* kPickRingName = "PickRing";
  static constexpr const char* kBackName = "ButtonReturn";

  static UFocusNavigator* getInstance() { return mInstance.get(); }

  // What can take the focus now: active objects below active canvases with an enabled
  // interactable button, or another enabled component that takes presses, clicks or drags,
  // that a press reaches (however see-through their pictures are), in reading order (top to
  // bottom, then left to right).
  std::vector<engine::GameObject*> focusables() const;
  engine::GameObject* focused() const { return mFocused.get(); }
  engine::GameObject* picked() const { return mPicked.get(); }
  void setFocused(engine::GameObject* pObject);
  // The rectangle a press on the object lands in (design pixels): its own, grown by the
  // pictures below it whose presses it takes, as a map place's name plate.
  static engine::RectF pressArea(const engine::GameObject& pObject);
  // Towards dx, dy (-1, 0 or 1; y down): the nearest focusable that direction, else none.
  void move(int pDx, int pDy);
  void next();
  void previous();
  // A press and release at the focused object's centre, handled in the next frame; for a
  // draggable object a pick, or the drag of the picked one onto it.
  void press();
  void cancelPick();

 protected:
  void awake() override;
  void onDestroy() override;
  void onKeyDown(engine::Key pKey) override;
  void onGUI() override;

 private:
  void dragPickedTo(engine::GameObject& pTarget);
  // Lets go of a picked object, else presses the screen's return button (or its only control).
  void escape();
  void placeRings();

  static inline engine::Handle<UFocusNavigator> mInstance;
  engine::Handle<engine::GameObject> mFocused;
  engine::Handle<engine::GameObject> mPicked;
  UFocusRing mRing{kRingName, UFocusRing::Style::Frame};
  UFocusRing mPickRing{kPickRingName, UFocusRing::Style::Corners};
};

}  // namespace Assets::Scripts::UUtility
