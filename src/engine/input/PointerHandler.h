// Implemented by components that take pointer events (event triggers, buttons, drop-down
// lists, or any behaviour). Down goes to the first object, from the hit up through its parents,
// with an enabled handler for it; the press is taken by the nearest Down, else Click, else Up
// handler, and only that object gets the press's Up (and its Click, if released over it).
#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool handlesPointer(PointerEventType type) const = 0;
  virtual void onPointer(PointerEventType type, PointerEventData& data) = 0;
};

}  // namespace engine
