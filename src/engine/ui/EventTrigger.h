// Binds pointer events of an object (down, up, click, begin drag, drag, end drag) to
// listeners, as a scene binds a piece's press and drag to its behaviour's handlers.
#pragma once

#include <array>

#include "engine/core/Signal.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class EventTrigger : public Component, public PointerHandler {
 public:
  Signal<PointerEventData&>& on(PointerEventType type) { return events_[static_cast<int>(type)]; }
  template <class T>
  int add(PointerEventType type, T* target, void (T::*fn)(PointerEventData&)) {
    return on(type).add(target, fn);
  }

  bool handlesPointer(PointerEventType type) const override {
    return events_[static_cast<int>(type)].size() > 0;
  }
  void onPointer(PointerEventType type, PointerEventData& data) override {
    events_[static_cast<int>(type)].invoke(data);
  }

 private:
  std::array<Signal<PointerEventData&>, 6> events_;
};

}  // namespace engine::ui
