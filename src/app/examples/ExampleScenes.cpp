// Registers every example scene of the toolkit.
#include "app/examples/ExampleScenes.h"

#include "app/examples/ExampleData.h"
#include "app/examples/ExamplePanels.h"

namespace app::examples {

void registerExamples(engine::World& world) {
  registerPanelExamples(world);
  registerDataExamples(world);
}

}  // namespace app::examples
