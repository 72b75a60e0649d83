// `animal-swap pack add|list|remove`: the player's own photos as extra levels of a category,
// from the command line. Finds the assets and data folder as the game does, installs the
// catalogue there if the game has not yet, and hands over to PackCatalogue.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace app {

extern const char* const kPackUsage;

// `args` after "pack". Messages go to out and err; 0 when done, 1 when refused, 2 for a
// malformed command.
int runPackCommand(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace app
