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
  bool dev = false;  // development buttons in the puzzle scene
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

extern const char* const kUsage;

}  // namespace app
