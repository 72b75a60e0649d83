// The toast and dialog example scenes.
#pragma once

namespace engine {
class World;
}

namespace app::examples {

void registerPanelExamples(engine::World& world);

}  // namespace app::examples
