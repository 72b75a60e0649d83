// animal-swap: the program's entry point. `animal-swap pack ...` manages own photo levels;
// anything else is the game's command line, which opens the window (or runs headless) and
// plays until the player quits.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/PackCommand.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "pack") {
    return app::runPackCommand(std::vector<std::string>(argv + 2, argv + argc), stdout, stderr);
  }
  return app::runCommandLine(argc, argv);
}
