// The toolkit's example scenes for the sandbox, one small scene per feature, each opened
// with `animal-swap --scene NAME`: toasts, dialogs, lookups, picture toggles and
// animations, sprite and flip-book animations, lifetime behaviours and screen adapters.
#pragma once

namespace engine {
class World;
}

namespace app::examples {

// Registers every example scene and the panel templates they use.
void registerExamples(engine::World& world);

}  // namespace app::examples
