// The request for a deferred folder of assets (see DeferredAssets.h).
#include "engine/platform/DeferredAssets.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <string>
#endif

namespace engine {

void fetchDeferredAssets([[maybe_unused]] std::string_view folder) {
#ifdef __EMSCRIPTEN__
  // the page's pre.js fetches each folder's pack once
  const std::string name(folder);
  EM_ASM({ if (Module.animalSwapFetchAssets) Module.animalSwapFetchAssets(UTF8ToString($0)); },
         name.c_str());
#endif
}

}  // namespace engine
