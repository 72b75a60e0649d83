// The program once its options are read: finds the assets, opens the window (or runs
// headless), builds the engine's world with the scenes, loads the first scene and runs the
// main loop, playing a script when one is given. Returns the process exit code.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "app/CommandLine.h"

namespace engine {
class World;
}

namespace app {

// Where the game's assets are: --assets-dir, else the installed share/games/animal-swap beside
// the program, else the source tree's assets/ and the build tree's generated assets/.
std::vector<std::filesystem::path> findAssetRoots(const Options& options);

// Registers scenes beyond the game's own (the examples program adds its example scenes).
using SceneRegistration = std::function<void(engine::World&)>;

// 0 after a normal quit, 1 when the program cannot start, 2 for a bad script or scene.
int runApplication(const Options& options, const SceneRegistration& moreScenes = {});

// The whole command line of a program built on the application (--help, --version, a bad
// option, else the run), with `moreScenes` added to the game's.
int runCommandLine(int argc, char** argv, const SceneRegistration& moreScenes = {});

}  // namespace app
