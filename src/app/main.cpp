// animal-swap: the program's entry point. `animal-swap pack ...` manages own photo levels,
// with the global options before or after the command; anything else is the game's command
// line, which opens the window (or runs headless) and plays until the player quits.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/PackCommand.h"
#include "engine/log/Log.h"

int main(int argc, char** argv) {
  if (const std::optional<app::Subcommand> command =
          app::findSubcommand(std::vector<std::string>(argv + 1, argv + argc));
      command && command->name == "pack") {
    engine::Log::setStderrLevel(engine::LogLevel::Warning);  // --verbose shows the info lines
    return app::runPackCommand(command->args, stdout, stderr);
  }
  return app::runCommandLine(argc, argv);
}
