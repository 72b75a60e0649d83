// Implemented by components that take pointer events (event triggers, buttons, drop-down
// lists, or any behaviour). The event system sends each event to the first object, from the
// hit object up through its parents, with an enabled component that handles that type.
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
