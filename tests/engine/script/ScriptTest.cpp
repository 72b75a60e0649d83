// The step language: what each step parses to, and the "line N: ..." message of a bad line.
#include "engine/script/Script.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Every script here is checked against a 480 x 800 layout, so x must stay below 480 and y below
// 800: 479 799 is accepted further down, 480 is not.
ParsedScript parse(std::string_view text) { return parseScript(text, 480, 800); }

TEST(ScriptTest, ParsesEveryStep) {
  // Seventeen lines, of which the comment and the blank one give no step, leaving fifteen. The odd
  // spacing is deliberate input: a line ending in a carriage return, leading blanks before
  // `press`, and two blanks between the dropped files.
  const ParsedScript p = parse(
      "# a comment\n"
      "wait 0.5\n"
      "\n"
      "frames 3\r\n"
      "  press 10 20\n"
      "move 10.5 20.25\n"
      "release 479 799\n"
      "click 0 0\n"
      "drag 1 2 3 4\n"
      "drag 1 2 3 4 7\n"
      "tap /Canvas/Panel Menu/ButtonPlay\n"
      "key Return\n"
      "drop /p/cat.jpg  notes.txt\n"
      "screenshot out dir/shot.png\n"
      "dump\n"
      "dump tree.txt\n"
      "quit");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.steps.size(), 15u);
  const auto& s = p.steps;
  EXPECT_EQ(s[0].kind, StepKind::Wait);
  EXPECT_DOUBLE_EQ(s[0].seconds, 0.5);
  EXPECT_EQ(s[0].line, 2);
  EXPECT_EQ(s[1].kind, StepKind::Frames);
  // The value is read correctly although the line ends in "\r\n".
  EXPECT_EQ(s[1].count, 3);
  EXPECT_EQ(s[2].kind, StepKind::Press);
  EXPECT_EQ(s[2].line, 5);
  EXPECT_EQ(s[3].x1, 10.5f);
  EXPECT_EQ(s[3].y1, 20.25f);
  EXPECT_EQ(s[4].kind, StepKind::Release);
  EXPECT_EQ(s[5].kind, StepKind::Click);
  EXPECT_EQ(s[6].count, 10);  // default drag steps
  EXPECT_EQ(s[6].x2, 3.0f);
  EXPECT_EQ(s[6].y2, 4.0f);
  EXPECT_EQ(s[7].count, 7);
  EXPECT_EQ(s[8].kind, StepKind::Tap);
  // The path is the whole rest of the line, so object names may hold blanks. The same goes for the
  // screenshot file below.
  EXPECT_EQ(s[8].text, "/Canvas/Panel Menu/ButtonPlay");
  EXPECT_EQ(s[9].key, Key::Return);
  EXPECT_EQ(s[10].kind, StepKind::Drop);
  // Unlike tap and screenshot, drop splits at blanks, since it takes several files.
  EXPECT_EQ(s[10].paths, (std::vector<std::string>{"/p/cat.jpg", "notes.txt"}));
  EXPECT_EQ(s[11].text, "out dir/shot.png");
  EXPECT_EQ(s[12].kind, StepKind::Dump);
  // Without a file name the step is still valid and its text is left empty.
  EXPECT_EQ(s[12].text, "");
  EXPECT_EQ(s[13].text, "tree.txt");
  EXPECT_EQ(s[14].kind, StepKind::Quit);
}

TEST(ScriptTest, MalformedLinesNameTheLine) {
  struct Case {
    // A std::string and not a char pointer because of the last case, whose text holds a NUL byte.
    // Its length of 16 is given explicitly (8 + 1 + 6 + 1), as the constructor would otherwise
    // stop at that byte.
    std::string text;
    std::string error;
  } cases[] = {
      {"jump 1 2", "line 1: unknown step 'jump'"},
      {"wait 1\nwait", "line 2: expected 'wait SECONDS'"},
      {"wait -1", "line 1: wait needs seconds >= 0, not '-1'"},
      {"wait soon", "line 1: wait needs seconds >= 0, not 'soon'"},
      {"wait nan", "line 1: wait needs seconds >= 0, not 'nan'"},
      {"frames 2.5", "line 1: frames needs a whole number >= 0, not '2.5'"},
      {"press 10", "line 1: expected 'press X Y'"},
      {"press 10 20 30", "line 1: expected 'press X Y'"},
      {"click 10 abc", "line 1: 'abc' is not a number"},
      {"click 480 10", "line 1: x 480 is outside the 480 x 800 layout"},
      {"move 10 -1", "line 1: y -1 is outside the 480 x 800 layout"},
      {"drag 1 2 3 4 0", "line 1: drag needs STEPS >= 1, not '0'"},
      {"drag 1 2 3", "line 1: expected 'drag X1 Y1 X2 Y2 [STEPS]'"},
      {"tap", "line 1: expected 'tap PATH'"},
      {"screenshot   ", "line 1: expected 'screenshot FILE'"},
      {"key", "line 1: expected 'key NAME'"},
      {"key Enter", "line 1: unknown key 'Enter'"},
      {"drop", "line 1: expected 'drop FILE...'"},
      {"quit now", "line 1: expected 'quit'"},
      {"# fine\n\nframes 1\nPress 1 1", "line 4: unknown step 'Press'"},
      {std::string("frames 1\nwait 1\0", 16), "line 2: holds a NUL byte"},
  };
  for (const Case& c : cases) {
    const ParsedScript p = parse(c.text);
    EXPECT_EQ(p.error, c.error) << c.text;
    // One bad line empties the whole result, even when earlier lines were fine, as with the `wait
    // 1` before the bare `wait`. A script is thus never run in part because of a parse error.
    EXPECT_TRUE(p.steps.empty()) << c.text;
  }
}

// Nothing to do is not an error: a caller sees an empty message and an empty list.
TEST(ScriptTest, EmptyScriptHasNoSteps) {
  const ParsedScript p = parse("\n# nothing\n");
  EXPECT_EQ(p.error, "");
  EXPECT_TRUE(p.steps.empty());
}

}  // namespace
}  // namespace engine
