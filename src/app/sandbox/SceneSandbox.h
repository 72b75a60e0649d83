// The sandbox scene the program opens until the game's own scenes exist: a picture, Latin
// and Chinese text, a button with a sound, a picture to drag about and a toast that fades.
#pragma once

namespace engine {
class SceneRegistry;
}

namespace app::sandbox {

inline constexpr const char* kSceneName = "SceneSandbox";

// Registers the scene under kSceneName.
void registerSandbox(engine::SceneRegistry& scenes);

}  // namespace app::sandbox
