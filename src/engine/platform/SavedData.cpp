// The write-through of the data folder (see SavedData.h).
#include "engine/platform/SavedData.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine {

void keepSavedData() {
#ifdef __EMSCRIPTEN__
  // the page's pre.js queues one IndexedDB sync at a time
  EM_ASM({ if (Module.animalSwapPersist) Module.animalSwapPersist(); });
#endif
}

}  // namespace engine
