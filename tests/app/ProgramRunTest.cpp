// End-to-end runs of the program: headless scripts that click, drag and take screenshots
// whose pixels are checked, and the exit code and message of bad scripts, scenes and folders.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;

// Starts the built program through the shell and judges it from outside, by its exit code, its
// output streams, its log file and the pixels of its screenshots. run() builds the command line
// and returns a ProgramResult; pixelAt() and near() turn a saved PNG into a colour and compare it
// with a tolerance. The fixture gives a test its own folder for the script, the outputs and the
// data. Runs within one test share that folder, so a later run finds what an earlier one stored
// but overwrites its captured output.
struct ProgramResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Reads bytes unchanged, as comparing PNG files needs; a file that cannot be opened gives an empty
// string.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// 0xRRGGBB of a pixel of a PNG, or -1 when it cannot be read.
long pixelAt(const fs::path& png, int x, int y) {
  const std::shared_ptr<engine::Texture> picture = engine::Resources::decodeFile(png);
  if (!picture || x < 0 || y < 0 || x >= picture->width || y >= picture->height) return -1;
  // Four bytes a pixel, row after row: in a picture 10 wide, pixel (3, 2) begins at byte (2 * 10 +
  // 3) * 4 = 92. Alpha, the fourth byte, is left out of the result.
  const std::uint8_t* p =
      picture->rgba.data() + (static_cast<std::size_t>(y) * picture->width + x) * 4;
  return (long{p[0]} << 16) | (long{p[1]} << 8) | long{p[2]};
}

// Compares channel by channel: with a tolerance of 8, 0xF4F2D6 is near 0xFCF2D6, but 0xF3F2D6, 9
// away in red, is not.
bool near(long a, long b, int tolerance = 8) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)) > tolerance) return false;
  }
  // The bytes of -1 are all 0xFF, so without this check an unreadable pixel would pass for white.
  return a >= 0 && b >= 0;
}

class ProgramRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() /
          ("animal-swap-e2e-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs `program` in the sandbox scene with `args` and, when given, a script of `steps`;
  // `environment` ("NAME=value ...") goes before the program.
  ProgramResult run(const std::string& args, const std::string& steps = {},
                    const std::string& program = "animal-swap",
                    const std::string& environment = {}) {
    // The environment text comes first so that the shell takes it as assignments for this one
    // command. The paths are quoted, but args goes in bare for the shell to split into words.
    std::string line = environment + " '" + std::string(ANIMAL_SWAP_BINARY_DIR) + "/src/app/" +
                       program + "' ";
    if (args.find("--scene") == std::string::npos) line += "--scene SceneSandbox ";
    line += args;
    if (!steps.empty()) {
      // The temporary stream closes at the end of this statement, so the script is fully written
      // before the program starts.
      std::ofstream(dir / "script.txt") << steps;
      line += " --script '" + (dir / "script.txt").string() + "'";
    }
    line += " --data-dir '" + (dir / "data").string() + "'";
    line += " >'" + (dir / "out.txt").string() + "' 2>'" + (dir / "err.txt").string() + "'";
    const int status = std::system(line.c_str());
    ProgramResult r;
    // A status that is not a normal exit becomes -1, which no real exit code can equal.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readAll(dir / "out.txt");
    r.err = readAll(dir / "err.txt");
    return r;
  }
  fs::path shot(const char* name) const { return dir / name; }

  fs::path dir;
};

constexpr long kBackground = 0xFCF2D6;       // the sandbox's cream
constexpr int kToastX = 100, kToastY = 690;  // inside the toast's dark plate, left of its text

// Looks at one point three times: before the tap, half a second after it, and three seconds later,
// when the toast must be gone and the background back.
TEST_F(ProgramRunTest, ClickShowsTheToastAndItFades) {
  const ProgramResult r = run("--headless --scene SceneSandbox",
                              "frames 1\n"
                              "screenshot " +
                                  shot("before.png").string() +
                                  "\n"
                                  "tap /Canvas/ButtonPlay\n"
                                  "wait 0.5\n"
                                  "screenshot " +
                                  shot("shown.png").string() +
                                  "\n"
                                  "wait 3\n"
                                  "screenshot " +
                                  shot("faded.png").string() + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(near(pixelAt(shot("before.png"), 5, 5), kBackground));
  EXPECT_TRUE(near(pixelAt(shot("before.png"), kToastX, kToastY), kBackground));
  const long shown = pixelAt(shot("shown.png"), kToastX, kToastY);
  EXPECT_FALSE(near(shown, kBackground));
  // Only the lowest byte, blue, is tested: the cream has 0xD6 there, and an unreadable pixel's -1
  // has 0xFF, so both fail.
  EXPECT_LT(shown & 0xFF, 0x80) << std::hex << shown;  // a dark plate
  EXPECT_TRUE(near(pixelAt(shot("faded.png"), kToastX, kToastY), kBackground));
}

TEST_F(ProgramRunTest, DragMovesThePicture) {
  const ProgramResult r = run("--headless --scene SceneSandbox",
                              "frames 1\n"
                              "screenshot " +
                                  shot("before.png").string() +
                                  "\n"
                                  "drag 240 390 120 690 8\n"
                                  "frames 1\n"
                                  "screenshot " +
                                  shot("after.png").string() +
                                  "\n"
                                  "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // the picture's centre leaves (240, 390) for (120, 690)
  EXPECT_FALSE(near(pixelAt(shot("before.png"), 240, 390), kBackground));
  // The place the picture left must show bare background, so a copy that stayed behind would fail.
  EXPECT_TRUE(near(pixelAt(shot("after.png"), 240, 390), kBackground));
  // Equality is exact here because the same picture point is read before and after a move by whole
  // pixels, 120 left and 300 down.
  EXPECT_EQ(pixelAt(shot("after.png"), 120, 690), pixelAt(shot("before.png"), 240, 390));
}

TEST_F(ProgramRunTest, WindowedAndHeadlessRunsSaveTheSamePicture) {
  // the test environment sets SDL's dummy video and audio drivers, so the window needs no display
  const ProgramResult window =
      run("", "frames 2\nscreenshot " + shot("window.png").string() + "\nquit\n");
  const ProgramResult headless =
      run("--headless", "frames 2\nscreenshot " + shot("headless.png").string() + "\nquit\n");
  ASSERT_EQ(window.exitCode, 0) << window.err;
  ASSERT_EQ(headless.exitCode, 0) << headless.err;
  const std::string a = readAll(shot("window.png"));
  // Two missing files would both read as empty and compare equal; the size limit rules that out.
  EXPECT_GT(a.size(), 10000u);
  // Compared inside EXPECT_TRUE so that a mismatch does not print the raw bytes of both pictures.
  EXPECT_TRUE(a == readAll(shot("headless.png")));
}

TEST_F(ProgramRunTest, DumpListsTheSceneTree) {
  const ProgramResult r = run("--headless --scene SceneSandbox", "dump\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The match runs from the path to the line's end, so adding a component to this button or moving
  // it means changing this text.
  EXPECT_NE(
      r.out.find("/Canvas/ButtonPlay active [Image,AudioSource,Button] rect 160 530 160 90\n"),
      std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("text \"拖動圖片"), std::string::npos) << r.out;
}

TEST_F(ProgramRunTest, BadInputStopsWithExitCodeTwo) {
  struct Case {
    std::string args;
    std::string steps;
    std::string message;
  } cases[] = {
      {"--headless", "frames 1\nclick 10\n", "line 2: expected 'click X Y'"},
      {"--headless", "# start\nfly away\n", "line 2: unknown step 'fly'"},
      {"--headless", "frames 2\ntap /Canvas/NoSuchButton\n",
       "line 2: no active object at path '/Canvas/NoSuchButton'"},
      {"--headless", "screenshot /nonexistent-dir/x.png\n", "line 1: cannot save the screenshot"},
      {"--headless --scene SceneNowhere", "quit\n", "no scene named 'SceneNowhere'"},
      {"--headless --assets-dir /nonexistent-assets", "quit\n",
       "the assets folder '/nonexistent-assets' does not exist"},
      {"--headless --script /nonexistent/script.txt", "",
       "cannot read the script '/nonexistent/script.txt'"},
      {"--seed x", "", "--seed needs a whole number"},
  };
  // EXPECT rather than ASSERT in this loop lets the remaining cases run after one has failed.
  for (const Case& c : cases) {
    const ProgramResult r = run(c.args, c.steps);
    EXPECT_EQ(r.exitCode, 2) << c.args << " / " << c.steps;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << " / " << c.steps << "\n"
                                                        << r.err;
  }
}

TEST_F(ProgramRunTest, AHealthyStartIsQuietAndItsInfoLinesGoToTheLogFile) {
  // the menu's first start writes the defaults and installs the catalogue, with info lines
  const ProgramResult quiet = run("--headless --scene SceneMenu", "frames 2\nquit\n");
  ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "");
  EXPECT_EQ(quiet.out, "");
  const std::string log = readAll(dir / "data/animal-swap.log");
  EXPECT_NE(log.find("info: IsFirstInitial_v100"), std::string::npos) << log;
  EXPECT_NE(log.find("USqliteCopyUtil.SqliteFileCopyOverwrite"), std::string::npos) << log;

  // Removing the data makes the next run a first start again, so that it has the same info lines
  // to show on the terminal.
  fs::remove_all(dir / "data");
  const ProgramResult verbose = run("--verbose --headless --scene SceneMenu", "frames 2\nquit\n");
  ASSERT_EQ(verbose.exitCode, 0) << verbose.err;
  EXPECT_NE(verbose.err.find("IsFirstInitial_v100"), std::string::npos) << verbose.err;
}

// A missing sound device must not stop the game: the exit code stays 0. One line of error output
// is allowed but not required, so the test also holds on a machine that has a sound card.
TEST_F(ProgramRunTest, WithoutASoundDeviceTheTerminalShowsOneLine) {
  // a window with SDL's ALSA output: on a machine with no sound card the sound library
  // complains through its error handler, which must stay off the terminal
  const ProgramResult r = run("--scene SceneMenu", "frames 2\nquit\n", "animal-swap", "SDL_AUDIODRIVER=alsa");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find("ALSA lib"), std::string::npos) << r.err;
  EXPECT_LE(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST_F(ProgramRunTest, ExamplesKeepARecordAcrossRunsAndTranslateIntoJapanese) {
  const std::string press = "tap /Canvas/ButtonPress\n";
  const std::string examples = "animal-swap-examples";
  // Two presses here and one in the next run make the 3 expected below, which works only because
  // both runs use the same data folder.
  ASSERT_EQ(run("--headless --scene ExamplePreferences", press + press, examples).exitCode, 0);
  const ProgramResult second =
      run("--headless --scene ExamplePreferences", press + "dump\n", examples);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_NE(second.out.find("Pressed 3 times"), std::string::npos) << second.out;

  const ProgramResult language =
      run("--headless --scene ExampleLanguage", "tap /Canvas/Button日本語\ndump\n", examples);
  ASSERT_EQ(language.exitCode, 0) << language.err;
  EXPECT_NE(language.out.find("スタート"), std::string::npos) << language.out;
  // Without a program name run() starts the game itself, which must refuse this scene with the
  // code it gives for an unknown one.
  EXPECT_EQ(run("--headless --scene ExampleToast", "quit\n").exitCode, 2)
      << "the shipped game has no example scenes";
}

}  // namespace
