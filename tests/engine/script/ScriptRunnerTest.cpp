// Script playback on the fixed frame time: which events each frame gets, how long waits and
// frames last, tap by path, and failures that stop the run with their line.
#include "engine/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/support/TempDir.h"

namespace engine {
namespace {

// Thirty frames make one second, which is the basis for the wait cases below.
constexpr double kDt = 1.0 / 30.0;

// Stands in for the game: each event or screenshot is turned into a short text and filed under the
// current frame number, so that a whole run can be compared with one map.
class RecordingHost : public ScriptHost {
 public:
  void pushInput(const InputEvent& e) override {
    static const char* phases[] = {"down", "move", "up"};
    std::string s;
    if (const auto* p = std::get_if<PointerEvent>(&e)) {
      s = std::string(phases[static_cast<int>(p->phase)]) + " " + fmt(p->x) + "," + fmt(p->y);
    } else if (const auto* k = std::get_if<KeyEvent>(&e)) {
      s = std::string(k->down ? "keydown " : "keyup ") + std::string(keyName(k->key));
    } else if (const auto* d = std::get_if<FileDropEvent>(&e)) {
      s = "drop";
      for (const std::string& path : d->paths) s += " " + path;
    } else {
      s = "other";
    }
    frames[frame].push_back(s);
  }
  // Knows a single path; any other gets an empty result, which the runner treats as a failed tap.
  std::optional<std::pair<float, float>> centreOf(const std::string& path) override {
    if (path == "/Canvas/Button") return std::pair{100.0f, 200.0f};
    return std::nullopt;
  }
  std::string dumpTree() override { return "/Canvas active\n"; }
  bool saveFrame(const std::string& path) override {
    frames[frame].push_back("shot " + path);
    // The request is recorded before this result is given, so a failed screenshot still appears in
    // `frames`.
    return path != "bad.png";
  }
  // Cuts off the fraction, so the scripts in these tests use coordinates that come out whole.
  static std::string fmt(float v) { return std::to_string(static_cast<int>(v)); }

  // Set by the loop in run(), not by the host. After a run it holds the frame on which the script
  // stopped.
  int frame = 0;
  // Frames without events get no entry, so comparing the whole map also proves that nothing
  // happened in between.
  std::map<int, std::vector<std::string>> frames;
};

// Runs until the script stops; returns the last status.
ScriptRunner::Status run(const std::string& text, RecordingHost& host,
                         std::string* error = nullptr) {
  ParsedScript p = parseScript(text, 480, 800);
  EXPECT_EQ(p.error, "");
  auto runner = std::make_unique<ScriptRunner>(std::move(p.steps));
  // The limit of 1000 frames turns a script that never stops into a Running result instead of a
  // hanging test.
  for (host.frame = 0; host.frame < 1000; ++host.frame) {
    const auto status = runner->beforeFrame(host, kDt);
    // Copied before the status is looked at, because the runner is gone once this function
    // returns.
    if (error) *error = runner->error();
    if (status != ScriptRunner::Status::Running) return status;
  }
  return ScriptRunner::Status::Running;
}

using Frames = std::map<int, std::vector<std::string>>;

TEST(ScriptRunnerTest, StepsTakeTheirFrames) {
  RecordingHost host;
  // Most steps take one frame, but click and key take two: down in one frame and up in the next,
  // so the press is seen held for a frame.
  EXPECT_EQ(run("press 1 2\nmove 3 4\nrelease 5 6\nclick 7 8\nkey Left\nscreenshot a.png\n"
                "drop a.jpg b.png",
                host),
            ScriptRunner::Status::Finished);
  EXPECT_EQ(host.frames, (Frames{{0, {"down 1,2"}},
                                 {1, {"move 3,4"}},
                                 {2, {"up 5,6"}},
                                 {3, {"down 7,8"}},
                                 {4, {"up 7,8"}},
                                 {5, {"keydown Left"}},
                                 {6, {"keyup Left"}},
                                 {7, {"shot a.png"}},
                                 {8, {"drop a.jpg b.png"}}}));
  EXPECT_EQ(host.frame, 9);  // finished on the frame after the last step
}

TEST(ScriptRunnerTest, DragMovesInEvenSteps) {
  RecordingHost host;
  // Four moves share the distance: 40 / 4 = 10 across and 80 / 4 = 20 down each time. Press and
  // release have frames of their own, so the drag takes 4 + 2 = 6.
  run("drag 0 0 40 80 4", host);
  EXPECT_EQ(host.frames, (Frames{{0, {"down 0,0"}},
                                 {1, {"move 10,20"}},
                                 {2, {"move 20,40"}},
                                 {3, {"move 30,60"}},
                                 {4, {"move 40,80"}},
                                 {5, {"up 40,80"}}}));
}

TEST(ScriptRunnerTest, WaitsAndFramesLastOnTheFixedClock) {
  struct Case {
    const char* text;
    // The frame the press after the pause lands on, which equals the length of the pause in
    // frames. For example 0.5 s is 15 frames, and 2 more make 17; a pause of zero uses up no frame
    // at all.
    int pressFrame;
  } cases[] = {
      {"frames 0\npress 1 1", 0}, {"frames 5\npress 1 1", 5}, {"wait 0\npress 1 1", 0},
      {"wait 1\npress 1 1", 30},  {"wait 0.1\npress 1 1", 3}, {"wait 0.5\nframes 2\npress 1 1", 17},
  };
  for (const Case& c : cases) {
    RecordingHost host;
    run(c.text, host);
    // Must stop the test when it fails, since the next line reads the first entry of the map.
    ASSERT_EQ(host.frames.size(), 1u) << c.text;
    EXPECT_EQ(host.frames.begin()->first, c.pressFrame) << c.text;
  }
}

TEST(ScriptRunnerTest, TapClicksTheCentreOfTheObject) {
  RecordingHost host;
  // The tap becomes a click on the reported centre and so fills two frames. Nothing is recorded
  // for the press, because quit ends the run before it.
  EXPECT_EQ(run("tap /Canvas/Button\nquit\npress 1 1", host), ScriptRunner::Status::Quit);
  EXPECT_EQ(host.frames, (Frames{{0, {"down 100,200"}}, {1, {"up 100,200"}}}));
}

TEST(ScriptRunnerTest, FailuresStopWithTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"frames 1\ntap /Canvas/Nothing\npress 1 1",
       "line 2: no active object at path '/Canvas/Nothing'"},
      {"screenshot bad.png\npress 1 1", "line 1: cannot save the screenshot 'bad.png'"},
      {"dump /nonexistent-dir/tree.txt",
       "line 1: cannot write the dump '/nonexistent-dir/tree.txt'"},
  };
  for (const Case& c : cases) {
    RecordingHost host;
    std::string error;
    EXPECT_EQ(run(c.text, host, &error), ScriptRunner::Status::Failed) << c.text;
    EXPECT_EQ(error, c.error);
    for (const auto& [frame, events] : host.frames) {
      // The first two scripts end in a press at 1,1, which would show up here if the runner went
      // on after the error.
      for (const auto& e : events) EXPECT_NE(e, "down 1,1") << "ran on after the failure";
    }
  }
}

TEST(ScriptRunnerTest, DumpWritesTheTree) {
  const test::TempDir folder;
  const auto path = folder.path() / "dump.txt";
  RecordingHost host;
  EXPECT_EQ(run("dump " + path.string(), host), ScriptRunner::Status::Finished);
  std::ifstream in(path);
  // Reading by line drops the line break that the host puts at the end of its tree text.
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "/Canvas active");
}

}  // namespace
}  // namespace engine
