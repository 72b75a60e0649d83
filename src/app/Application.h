// The program once its options are read: finds the assets, opens the window (or runs
// headless), builds the engine's world with the scenes, loads the first scene and runs the
// main loop, playing a script when one is given. Returns the process exit code.
#pragma once

#include <filesystem>
#include <vector>

#include "app/CommandLine.h"

namespace app {

// Where the game's assets are: --assets-dir, else the installed share/animal-swap beside the
// program, else the source tree's assets/ and the build tree's generated assets/.
std::vector<std::filesystem::path> findAssetRoots(const Options& options);

// 0 after a normal quit, 1 when the program cannot start, 2 for a bad script or scene.
int runApplication(const Options& options);

}  // namespace app
