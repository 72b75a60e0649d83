// The view skeleton's one visible step: a " Start" line in the engine's log.
#include "toolkit/skeleton/ViewTemplate.h"

#include "engine/log/Log.h"

namespace Assets::Scripts::UUtility {

void ViewTemplate::start() { engine::Log::info(typeName() + " Start"); }

}  // namespace Assets::Scripts::UUtility
