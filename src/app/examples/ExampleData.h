// The example scenes of the toolkit's data half: a preference record saved and shown
// ("ExamplePreferences"), the catalogue's installation ("ExampleDatabase"), texts translated
// by the language switch ("ExampleLanguage") and dated log files ("ExampleLog").
#pragma once

namespace engine {
class World;
}

namespace app::examples {

void registerDataExamples(engine::World& world);

}  // namespace app::examples
