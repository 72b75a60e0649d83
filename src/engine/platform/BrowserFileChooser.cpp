// Opens the page's file input (see BrowserFileChooser.h and web/pre.js).
#include "engine/platform/BrowserFileChooser.h"

#include <emscripten/emscripten.h>

#include <string>

namespace engine {

bool BrowserFileChooser::open(const FileChooserRequest& request) {
  // shell patterns "*.jpg" become the input's accepted types ".jpg"
  std::string accept;
  for (const std::string& pattern : request.patterns) {
    if (pattern.rfind("*.", 0) != 0) continue;
    accept += (accept.empty() ? "" : ",") + pattern.substr(1);
  }
  return EM_ASM_INT(
      {
        if (!Module.animalSwapPickFiles) return 0;
        Module.animalSwapPickFiles(UTF8ToString($0));
        return 1;
      },
      accept.c_str());
}

}  // namespace engine
