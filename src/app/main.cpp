// animal-swap: the program's entry point. Reads the command line and hands over to the
// application, which opens the window (or runs headless) and plays until the player quits.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/PackCommand.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "pack") {
    return app::runPackCommand(std::vector<std::string>(argv + 2, argv + argc), stdout, stderr);
  }
  const app::ParsedCommandLine parsed =
      app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "animal-swap: %s\nTry 'animal-swap --help'.\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::kUsage, stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("animal-swap %s\n", ANIMAL_SWAP_VERSION);
    return 0;
  }
  return app::runApplication(parsed.options);
}
