// The registration of each group of example scenes, one per file of this folder.
#pragma once

namespace engine {
class World;
}

namespace app::examples {

void registerPanelExamples(engine::World& world);     // ExampleToast, ExampleDialog
void registerLookupExamples(engine::World& world);    // ExampleLookup
void registerPictureExamples(engine::World& world);   // ExampleToggle, ExampleFlipBook
void registerLifetimeExamples(engine::World& world);  // ExampleLifetime
void registerAdapterExamples(engine::World& world);   // ExampleAdapters

}  // namespace app::examples
