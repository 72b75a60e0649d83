// Parsing and running of the pack command.
#include "app/PackCommand.h"

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

#include "app/Application.h"
#include "engine/log/Log.h"
#include "engine/world/World.h"
#include "game/db/CatalogueUpgrade.h"
#include "game/enum/PuzzleGridCodes.h"
#include "game/pack/OwnLevelRemoval.h"
#include "game/pack/PackCatalogue.h"
#include "game/pref/PreferencesUser.h"
#include "toolkit/db/USqliteCopyUtil.h"

namespace app {

// Turns the words after "pack" into a PackArgs, then lists, adds or removes levels through
// PackCatalogue. parse() reports a problem as text, and runPackCommand prints it with the usage
// and returns 2 before a World or a catalogue exists. The World has to be built before the
// catalogue is installed or its path asked for, since it binds the data folder. The three verbs
// share one error string, which is looked at once at the end and becomes exit code 1.
const char* const kPackUsage =
    "Usage: animal-swap pack add [--category NAME] [--mode 3x3|3x4|4x4|4x5] FILE...\n"
    "       animal-swap pack list\n"
    "       animal-swap pack remove [--category NAME] LEVEL\n"
    "Turns your own JPEG or PNG photos into puzzles: levels of the set \"My photos\" (the\n"
    "default; --category \"My photos\" or MyPhotos), or extra levels of a category (Africa,\n"
    "America, Asia, Australia, Cute, Europe). Also takes --data-dir DIR, --assets-dir DIR and\n"
    "--verbose, before or after the command.\n";

namespace {

namespace fs = std::filesystem;
using Assets::Scripts::AView::PackCatalogue;
using Assets::Scripts::AView::PackLevel;
using Assets::Scripts::AView::Enum::EnumCategory;

constexpr int kRefused = 1;
constexpr int kBadCommand = 2;
constexpr const char* kDbName = "dbPuzzle.db";

// After a successful parse() the verb is one of the three known ones and category is set, so it
// may be dereferenced without a test. An empty mode means that --mode was not given, and it is
// handed on like that to the catalogue.
struct PackArgs {
  std::string verb;
  Options options;  // data and assets folders
  std::optional<EnumCategory> category;
  std::optional<int32_t> mode;
  std::vector<std::string> rest;
};

// A category by its declared or its shown name, in any letter case ("cute", "My photos").
std::optional<EnumCategory> categoryNamed(const std::string& name) {
  namespace Enum = Assets::Scripts::AView::Enum;
  for (EnumCategory c : Enum::kAllCategories) {
    if (strcasecmp(Enum::toString(c).c_str(), name.c_str()) == 0 ||
        strcasecmp(Enum::displayName(c).c_str(), name.c_str()) == 0)
      return c;
  }
  return std::nullopt;
}

// The tens digit and the units digit of a grid code are its two sides, so 34 gives "3x4". This
// holds only while both sides are below 10.
std::string modeName(int32_t mode) {
  return std::to_string(mode / 10) + "x" + std::to_string(mode % 10);
}

// Compares with the formatted name of each known code instead of reading digits, so a grid outside
// the table, such as "9x9", is refused. The match is exact: "3X4" fails too.
std::optional<int32_t> modeNamed(const std::string& name) {
  for (const auto& grid : Assets::Scripts::AView::Enum::kPuzzleGridCodes) {
    if (name == modeName(grid.code)) return grid.code;
  }
  return std::nullopt;
}

// The arguments, or an error text.
std::string parse(const std::vector<std::string>& args, PackArgs& out) {
  // The first bare word becomes the verb and later ones go to rest, wherever the options stand:
  // "--mode 3x4 add a.jpg b.png" gives mode 34, verb "add" and two files. An option given twice
  // keeps its last value.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool takesValue =
        a == "--category" || a == "--mode" || a == "--data-dir" || a == "--assets-dir";
    if (a == "--verbose") {
      out.options.verbose = true;
      continue;
    }
    if (!takesValue) {
      // Only a leading double dash marks an option. A word such as "-5" passes as a plain one and
      // is left to the LEVEL check, while a picture whose name begins with "--" needs "./" in
      // front.
      if (a.rfind("--", 0) == 0) return "unknown option '" + a + "'";
      if (out.verb.empty())
        out.verb = a;
      else
        out.rest.push_back(a);
      continue;
    }
    // Tested before the index moves on, so that args[++i] stays inside the vector. The value
    // itself is taken as it stands, even if it looks like an option.
    if (i + 1 >= args.size()) return "option '" + a + "' needs a value";
    const std::string& v = args[++i];
    if (a == "--category") {
      out.category = categoryNamed(v);
      if (!out.category)
        return "no category named '" + v +
               "' (My photos, Africa, America, Asia, Australia, Cute, Europe)";
    } else if (a == "--mode") {
      out.mode = modeNamed(v);
      if (!out.mode) return "--mode needs 3x3, 3x4, 4x4 or 4x5, not '" + v + "'";
    } else if (a == "--data-dir") {
      out.options.dataDir = v;
    } else {
      out.options.assetsDir = v;
    }
  }
  if (out.verb != "add" && out.verb != "list" && out.verb != "remove")
    return out.verb.empty() ? "pack needs add, list or remove"
                            : "unknown pack command '" + out.verb + "'";
  // Has to come before the default on the next line: once category is filled in, a list command
  // with --category looks the same as one without.
  if (out.verb == "list" && out.category) return "pack list takes no --category";
  if (!out.category) out.category = EnumCategory::MyPhotos;
  if (out.verb == "add" && out.rest.empty()) return "pack add needs at least one picture";
  if (out.verb == "remove" && out.rest.size() != 1) return "pack remove needs one LEVEL number";
  if (out.verb == "list" && !out.rest.empty()) return "pack list takes no files";
  if (out.verb != "add" && out.mode) return "--mode is for pack add";
  // An empty text means that the arguments are good.
  return {};
}

void printLevel(std::FILE* out, const PackLevel& l) {
  std::fprintf(out, "%s level %d: %s (%s, %s, thumbnail at %d,%d)\n",
               Assets::Scripts::AView::Enum::displayName(l.category).c_str(), l.levelNo,
               l.name.c_str(), modeName(l.mode).c_str(), l.imagePath.c_str(), l.thumbPx, l.thumbPy);
}

}  // namespace

int runPackCommand(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  // Looked for before parsing, so --help works even among arguments that parse() would refuse. The
  // bare word "help" counts only when it stands alone, as it could also be a file name.
  if (std::find(args.begin(), args.end(), "--help") != args.end() ||
      (args.size() == 1 && args[0] == "help")) {
    std::fputs(kPackUsage, out);
    return 0;
  }
  PackArgs a;
  if (const std::string error = parse(args, a); !error.empty()) {
    std::fprintf(err, "animal-swap pack: %s\n%s", error.c_str(), kPackUsage);
    return kBadCommand;
  }
  if (a.options.verbose) engine::Log::setStderrLevel(engine::LogLevel::Info);
  std::error_code ec;
  // Only a folder named on the command line is tested; an empty one is left to findAssetRoots. The
  // error code overload keeps is_directory from throwing, and a failed query counts as no
  // directory.
  if (!a.options.assetsDir.empty() && !fs::is_directory(a.options.assetsDir, ec)) {
    std::fprintf(err, "animal-swap pack: the assets folder '%s' does not exist\n",
                 a.options.assetsDir.c_str());
    return kBadCommand;
  }
  engine::WorldConfig config;
  config.dataFolder = a.options.dataDir;
  config.assetRoots = findAssetRoots(a.options);
  engine::World world(config);  // binds the data folder the catalogue is installed into
  using Assets::Scripts::UUtility::USqliteCopyUtil;
  // The test stops at the first failure, so the installation is tried only once the data folder is
  // there.
  if (!world.platform().ensureDataFolder() ||
      !Assets::Scripts::AView::CatalogueUpgrade::installOrUpgrade(kDbName)) {
    std::fprintf(err, "animal-swap pack: cannot install the catalogue in '%s'\n",
                 world.platform().dataFolder().c_str());
    return kRefused;
  }
  const PackCatalogue catalogue(USqliteCopyUtil::getInstalledPath(kDbName),
                                world.platform().dataFolder());
  std::string error;
  if (a.verb == "list") {
    const std::vector<PackLevel> levels = catalogue.list(error);
    for (const PackLevel& l : levels) printLevel(out, l);
    if (error.empty() && levels.empty()) std::fputs("no own levels yet\n", out);
  } else if (a.verb == "add") {
    std::vector<fs::path> files(a.rest.begin(), a.rest.end());
    // Whatever levels come back are printed before error is looked at, so a call that returns both
    // levels and an error shows the levels and still ends with kRefused.
    for (const PackLevel& l : catalogue.add(*a.category, a.mode, files, error)) {
      std::fputs("added ", out);
      printLevel(out, l);
    }
  } else {
    int32_t level = 0;
    const std::string& n = a.rest.front();
    // from_chars stops at the first character that is not a digit without calling it an error:
    // "12abc" gives 12, and only the comparison of end catches the rest. Overflow shows up in bad,
    // "+3" is refused because no plus sign is accepted, and "0" falls to the lower limit.
    const auto [end, bad] = std::from_chars(n.data(), n.data() + n.size(), level);
    if (bad != std::errc() || end != n.data() + n.size() || level < 1) {
      std::fprintf(err, "animal-swap pack: LEVEL must be a number from 1, not '%s'\n", n.c_str());
      return kBadCommand;
    }
    Assets::Scripts::AView::Pref::PreferencesUser progress;  // of the game on this data folder
    progress.loadFromPreferences();
    if (Assets::Scripts::AView::removeOwnLevel(catalogue, progress, *a.category, level, error))
      std::fprintf(out, "removed level %d of %s\n", level,
                   Assets::Scripts::AView::Enum::displayName(*a.category).c_str());
  }
  if (!error.empty()) {
    std::fprintf(err, "animal-swap pack: %s\n", error.c_str());
    return kRefused;
  }
  return 0;
}

}  // namespace app
