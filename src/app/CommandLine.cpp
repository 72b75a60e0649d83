// Option table and parser.
#include "app/CommandLine.h"

#include <charconv>

#include "toolkit/localization/ULanguageChoice.h"

namespace app {

// Turns the argument list into an Options value or one error text. A table says which names exist
// and whether each takes a value; parseCommandLine splits every argument against it and hands name
// and value to apply, which converts and stores them. findSubcommand uses the same table
// separately, to step over option values while looking for a command word. A new option therefore
// needs a table row, a branch in apply and a line in the help text.
const char* const kUsage =
    "Usage: animal-swap [OPTION]...\n"
    "A picture-swap puzzle game for children.\n"
    "\n"
    "  --help             show this help and exit\n"
    "  --version          show the version and exit\n"
    "  --data-dir DIR     keep saved progress and logs in DIR\n"
    "                     (default: $XDG_DATA_HOME/animal-swap)\n"
    "  --assets-dir DIR   read the game's pictures, sounds and fonts from DIR\n"
    "  --headless         run without a window or sound, 30 frames per second of game time\n"
    "                     as fast as the machine allows (for scripts and tests)\n"
    "  --seed N           seed the random generator, for repeatable shuffles\n"
    "  --scene NAME       start in scene NAME\n"
    "  --dev              show the development buttons in the puzzle scene\n"
    "  --language LANG    en, zh_TW, zh_CN or ja (default: from LC_ALL, LC_MESSAGES or\n"
    "                     LANG, else en)\n"
    "  --script FILE      play the steps in FILE (see the README), then end a headless run\n"
    "  --renderer KIND    auto, software or accelerated (default: auto, which draws in\n"
    "                     software where OpenGL itself runs on the CPU)\n"
    "  --verbose          show the game's info lines on the terminal too (they always go to\n"
    "                     animal-swap.log in the data folder)\n"
    "\n"
    "animal-swap [OPTION]... pack add|list|remove ... turns your own photos into puzzles\n"
    "(animal-swap pack --help).\n";

namespace {

enum class Takes { Nothing, Value };

struct OptionForm {
  const char* name;
  Takes takes;
};

// A row without a matching branch in apply would be accepted and silently ignored.
constexpr OptionForm kOptions[] = {
    {"--help", Takes::Nothing},   {"--version", Takes::Nothing},  {"--headless", Takes::Nothing},
    {"--data-dir", Takes::Value}, {"--assets-dir", Takes::Value}, {"--seed", Takes::Value},
    {"--scene", Takes::Value},    {"--script", Takes::Value},     {"--dev", Takes::Nothing},
    {"--language", Takes::Value}, {"--renderer", Takes::Value},   {"--verbose", Takes::Nothing},
};

// Matches the whole name, so abbreviations are unknown. The pointer goes into the constant table
// and stays valid; null means no such option.
const OptionForm* formNamed(const std::string& name) {
  for (const OptionForm& s : kOptions) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

// Returns an empty string on success, else the message for the user. A repeated option overwrites
// the earlier value, so the last one wins.
std::string apply(Options& o, const std::string& name, const std::string& value) {
  if (name == "--help")
    o.help = true;
  else if (name == "--version")
    o.version = true;
  else if (name == "--headless")
    o.headless = true;
  else if (name == "--dev")
    o.dev = true;
  else if (name == "--verbose")
    o.verbose = true;
  else if (name == "--data-dir")
    o.dataDir = value;
  else if (name == "--assets-dir")
    o.assetsDir = value;
  else if (name == "--scene")
    o.scene = value;
  else if (name == "--script")
    o.script = value;
  else if (name == "--language") {
    using Assets::Scripts::UUtility::ULanguageChoice;
    o.language = ULanguageChoice::fromName(value);
    if (!o.language) {
      return "--language needs one of " + std::string(ULanguageChoice::kNames) + ", not '" + value +
             "'";
    }
  } else if (name == "--renderer") {
    // Checked in a local first, because Options::renderer has no empty state to show a failed
    // parse.
    const auto renderer = engine::parseRendererPreference(value);
    if (!renderer) return "--renderer needs auto, software or accelerated, not '" + value + "'";
    o.renderer = *renderer;
  } else if (name == "--seed") {
    std::uint64_t seed = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
    // Both tests are needed: "7x" parses as 7 but stops before the end, while "-1" or a number
    // beyond 64 bits sets ec.
    if (ec != std::errc() || end != value.data() + value.size()) {
      return "--seed needs a whole number >= 0, not '" + value + "'";
    }
    o.seed = seed;
  }
  return {};
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const std::size_t eq = arg.find('=');
    // Without an equals sign eq is npos and substr keeps the whole argument. Only the first one
    // splits, so "--scene=a=b" gives the value "a=b".
    const std::string name = arg.substr(0, eq);
    const OptionForm* form = formNamed(name);
    if (!form) {
      out.error = (arg.rfind("--", 0) == 0 ? "unknown option '" : "unknown command '") + arg + "'";
      return out;
    }
    std::string value;
    if (form->takes == Takes::Value) {
      if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
      } else if (i + 1 < args.size()) {
        // The next argument is taken whatever it looks like: "--data-dir --headless" names a
        // folder "--headless". Advancing i keeps it from being parsed again.
        value = args[++i];
      } else {
        out.error = "option '" + name + "' needs a value";
        return out;
      }
      // Catches "--seed=" as well as an empty separate argument.
      if (value.empty()) {
        out.error = "option '" + name + "' needs a value";
        return out;
      }
    } else if (eq != std::string::npos) {
      out.error = "option '" + name + "' takes no value";
      return out;
    }
    out.error = apply(out.options, name, value);
    // The first error ends parsing; options already applied stay in the result.
    if (!out.error.empty()) return out;
  }
  return out;
}

std::optional<Subcommand> findSubcommand(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) {
      // For "--seed 7 pack add x" the name is "pack" and args become "--seed 7 add x".
      Subcommand found{arg, std::vector<std::string>(args.begin(), args.begin() + i)};
      found.args.insert(found.args.end(), args.begin() + i + 1, args.end());
      return found;
    }
    const OptionForm* form = formNamed(arg);  // "--name=value" carries its value
    // Skips the value so that the 7 in "--seed 7" isn't taken for a command. If the value is
    // absent, i passes the end and the loop finishes with none.
    if (form && form->takes == Takes::Value) ++i;
  }
  return std::nullopt;
}

}  // namespace app
