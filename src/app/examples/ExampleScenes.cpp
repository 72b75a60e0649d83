// Registers every example scene of the toolkit.
#include "app/examples/ExampleScenes.h"

#include "app/examples/ExampleData.h"
#include "app/examples/ExampleParts.h"

namespace app::examples {

void registerExamples(engine::World& world) {
  registerPanelExamples(world);
  registerLookupExamples(world);
  registerPictureExamples(world);
  registerLifetimeExamples(world);
  registerAdapterExamples(world);
  registerDataExamples(world);
}

}  // namespace app::examples
