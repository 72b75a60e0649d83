// The program's command line: options, their values and the help text. Parsing never
// exits or prints; main decides what to do with the result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/RendererPreference.h"
#include "library/core/CEnumLanguage.h"

namespace app {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool dev = false;       // development buttons in the puzzle scene
  bool verbose = false;   // info lines on the terminal too, not only in the log file
  std::string dataDir;    // empty: $XDG_DATA_HOME/animal-swap
  std::string assetsDir;  // empty: the installed or build-tree assets
  std::string scene;      // empty: the game's first scene
  std::string script;
  std::optional<std::uint64_t> seed;
  // none: from LC_ALL, LC_MESSAGES or LANG, else English
  std::optional<Assets::Scripts::CUtility::CEnumLanguage> language;
  engine::RendererPreference renderer = engine::RendererPreference::Automatic;
};

struct ParsedCommandLine {
  Options options;
  std::string error;  // empty when the line was good
};

// `args` without the program name. Values follow their option ("--seed 7") or an equals
// sign ("--seed=7").
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);

// A line that names a command ("pack"): its name, and every other argument in order, so that
// global options work before the command as well as after it.
struct Subcommand {
  std::string name;
  std::vector<std::string> args;
};
// The first argument that is neither an option nor an option's value; none when there is none.
std::optional<Subcommand> findSubcommand(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace app
