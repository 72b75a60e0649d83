// The command line: every option with its value in both spellings, and the errors.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Hands argument lists straight to the parsing functions and compares the options, the command
// split off or the error text with what is expected; no program is started. One test reads options
// field by field, including what an empty line gives, while the other two walk tables of cases.
// Those loops print a case's first argument to name it on failure, so a new case needs at least
// one argument.
TEST(CommandLineTest, ReadsEveryOption) {
  const ParsedCommandLine p =
      parseCommandLine({"--headless", "--data-dir", "/tmp/d", "--assets-dir=/a b", "--seed", "42",
                        "--scene=SceneMap", "--script", "s.txt"});
  ASSERT_EQ(p.error, "");
  EXPECT_TRUE(p.options.headless);
  EXPECT_FALSE(p.options.help);
  EXPECT_EQ(p.options.dataDir, "/tmp/d");
  EXPECT_EQ(p.options.assetsDir, "/a b");
  EXPECT_EQ(p.options.seed, 42u);
  EXPECT_EQ(p.options.scene, "SceneMap");
  EXPECT_EQ(p.options.script, "s.txt");
  EXPECT_TRUE(parseCommandLine({"--help"}).options.help);
  EXPECT_TRUE(parseCommandLine({"--version"}).options.version);
  EXPECT_FALSE(parseCommandLine({}).options.seed.has_value());
  EXPECT_TRUE(parseCommandLine({"--dev"}).options.dev);
  EXPECT_FALSE(parseCommandLine({}).options.dev) << "players never see the development buttons";
  EXPECT_EQ(parseCommandLine({"--language=zh_TW"}).options.language,
            Assets::Scripts::CUtility::CEnumLanguage::ChineseTraditional);
  EXPECT_FALSE(parseCommandLine({}).options.language.has_value()) << "the system's language";
  EXPECT_EQ(parseCommandLine({"--renderer=software"}).options.renderer,
            engine::RendererPreference::Software);
  EXPECT_EQ(parseCommandLine({"--renderer", "accelerated"}).options.renderer,
            engine::RendererPreference::Accelerated);
  EXPECT_EQ(parseCommandLine({}).options.renderer, engine::RendererPreference::Automatic);
  EXPECT_TRUE(parseCommandLine({"--verbose"}).options.verbose);
  EXPECT_FALSE(parseCommandLine({}).options.verbose) << "a quiet start";
}

// The command is the first word that is neither an option nor an option's value, and what remains
// keeps its order. In "--data-dir D pack list", D is passed over as a value, pack is taken out,
// and "--data-dir D list" is left.
TEST(CommandLineTest, FindsTheCommandBeforeOrAfterTheGlobalOptions) {
  using Args = std::vector<std::string>;
  struct Case {
    Args args;
    std::string name;  // empty: no command
    Args rest;
  } cases[] = {
      {{"--data-dir", "D", "pack", "list"}, "pack", {"--data-dir", "D", "list"}},
      {{"pack", "list", "--data-dir", "D"}, "pack", {"list", "--data-dir", "D"}},
      {{"--data-dir=D", "--verbose", "pack", "list"},
       "pack",
       {"--data-dir=D", "--verbose", "list"}},
      // a value that looks like the command is still the option's value
      {{"--assets-dir", "pack", "pack", "list"}, "pack", {"--assets-dir", "pack", "list"}},
      {{"--headless", "--seed", "7"}, "", {}},
  };
  for (const Case& c : cases) {
    const std::optional<Subcommand> found = findSubcommand(c.args);
    ASSERT_EQ(found.has_value(), !c.name.empty()) << c.args[0];
    // A case without a command ends here: there is no result to dereference, and its rest is not
    // compared.
    if (!found) continue;
    EXPECT_EQ(found->name, c.name) << c.args[0];
    EXPECT_EQ(found->args, c.rest) << c.args[0];
  }
}

// Whole messages are compared, so a change of wording must be made here too. "--seed -1" expects
// the complaint about the number, which means a value may begin with a dash, and "12abc" must be
// refused as a whole, not read as 12.
TEST(CommandLineTest, RejectsBadLines) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"game.txt"}, "unknown command 'game.txt'"},
      {{"--seed"}, "option '--seed' needs a value"},
      {{"--scene="}, "option '--scene' needs a value"},
      {{"--seed", "-1"}, "--seed needs a whole number >= 0, not '-1'"},
      {{"--seed", "12abc"}, "--seed needs a whole number >= 0, not '12abc'"},
      {{"--headless=yes"}, "option '--headless' takes no value"},
      {{"--language", "fr"}, "--language needs one of en, zh_TW, zh_CN, ja, not 'fr'"},
      {{"--renderer", "opengl"}, "--renderer needs auto, software or accelerated, not 'opengl'"},
  };
  for (const Case& c : cases) EXPECT_EQ(parseCommandLine(c.args).error, c.error) << c.args[0];
}

}  // namespace
}  // namespace app
