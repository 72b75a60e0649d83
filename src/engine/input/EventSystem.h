// Turns queued pointer events into UI events. Per pointer (mouse or finger): down goes to
// the handler found from the topmost hit upward; moving past the drag threshold sends
// begin-drag, then drag per move; release sends up, then click when released over the
// pressed object, then end-drag: up always comes before end-drag. Also keeps the selected
// object (the last pressed button).
#pragma once

#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/InputEvent.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class GameObject;
class World;

class EventSystem {
 public:
  explicit EventSystem(World& world) : world_(world) {}

  GameObject* selected() const { return selected_.get(); }
  void setSelected(GameObject* object) { selected_ = Handle<GameObject>(object); }

  // Movement (design pixels) before a press becomes a drag.
  float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float pixels) { dragThreshold_ = pixels; }

  void handle(const PointerEvent& event);
  // Ends every press (as on a lost window focus): up and end-drag are still delivered.
  void cancelAll();

  // The first object from `hit` upward with an enabled handler for `type`.
  static GameObject* handlerFor(GameObject* hit, PointerEventType type);
  static void send(GameObject* target, PointerEventType type, PointerEventData& data);

 private:
  struct PointerState {
    PointerEventData data;
    bool down = false;
  };
  void press(PointerState& p, Vec2 position);
  void move(PointerState& p, Vec2 position);
  void release(PointerState& p, Vec2 position);

  World& world_;
  Handle<GameObject> selected_;
  std::map<int, PointerState> pointers_;
  float dragThreshold_ = 10.0f;
};

}  // namespace engine
