// The desktop's file chooser with a stand-in dialog program on its search path: the chosen
// paths come back once, after the dialog closed, with the loop woken, and the world hands them
// to the scene as a file drop; a cancel, a broken dialog and a machine without one; one dialog
// at a time, closed with the chooser.
#include "engine/platform/DesktopFileChooser.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/log/Log.h"
#include "engine/support/Probe.h"
#include "engine/support/DialogWait.h"
#include "engine/support/TempDir.h"
#include "engine/world/World.h"

namespace engine {
namespace {

using test::kPictures;
using test::waitUntilClosed;

// A folder holding a shell script by the dialog program's name.
class FakeDialog {
 public:
  explicit FakeDialog(const std::string& body) {
    const std::filesystem::path script = dir_.path() / DesktopFileChooser::kProgram;
    std::ofstream(script) << "#!/bin/sh\ncd '" << dir_.path().string() << "'\n" << body << "\n";
    chmod(script.c_str(), 0755);
  }
  std::string searchPath() const { return "/nonexistent:" + dir_.path().string(); }
  std::string read(const std::string& name) const {
    std::ifstream in(dir_.path() / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  test::TempDir dir_;
};

TEST(DesktopFileChooser, HandsBackTheChosenPathsOnceWithTheLoopWoken) {
  const FakeDialog dialog(
      "printf '%s\\n' \"$@\" > arguments\n"
      "printf '/photos/a cat.jpg\\n/photos/dog|2.png\\n'");
  std::atomic<int> wakes{0};
  DesktopFileChooser chooser(dialog.searchPath(), "", [&] { ++wakes; });
  ASSERT_TRUE(chooser.canOpen());
  ASSERT_TRUE(chooser.open(kPictures));
  EXPECT_FALSE(chooser.takeOutcome()) << "nothing before the dialog closed";
  ASSERT_TRUE(waitUntilClosed(chooser));
  const std::optional<FileChooserOutcome> outcome = chooser.takeOutcome();
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->failed);
  EXPECT_EQ(outcome->paths, (std::vector<std::string>{"/photos/a cat.jpg", "/photos/dog|2.png"}));
  EXPECT_EQ(wakes.load(), 1);
  EXPECT_FALSE(chooser.takeOutcome()) << "taken once";
  // several files, one per line, under the request's title and filter
  EXPECT_EQ(dialog.read("arguments"),
            "--file-selection\n--multiple\n--separator=\n\n--title=Add photos\n"
            "--file-filter=Pictures | *.jpg *.png\n");
  // a second dialog after the first one
  ASSERT_TRUE(chooser.open(kPictures));
  ASSERT_TRUE(waitUntilClosed(chooser));
  EXPECT_EQ(chooser.takeOutcome()->paths.size(), 2u);
}

TEST(DesktopFileChooser, TheWorldHandsTheChosenFilesToTheSceneAsOneDrop) {
  const FakeDialog choosing("echo /photos/cat.jpg; echo /photos/dog.png");
  const FakeDialog cancelling("exit 1");
  for (const FakeDialog* dialog : {&choosing, &cancelling}) {
    std::vector<std::string> journal;  // outlives the world, whose end the probe notes too
    DesktopFileChooser chooser(dialog->searchPath(), "");
    World world;
    world.createObject("Scene").addComponent<test::Probe>(journal);
    world.setFileChooser(&chooser);
    world.frame(test::kFrame);
    journal.clear();
    ASSERT_TRUE(world.fileChooser()->open(kPictures));
    ASSERT_TRUE(waitUntilClosed(chooser));
    world.frame(test::kFrame);
    world.frame(test::kFrame);
    EXPECT_EQ(journal, dialog == &choosing
                           ? std::vector<std::string>{"Scene.dropped /photos/cat.jpg /photos/dog.png"}
                           : std::vector<std::string>{})
        << "one drop, in one frame; none for a cancel";
  }
}

TEST(DesktopFileChooser, ACancelGivesNoFilesAndABrokenDialogIsAFailureLogged) {
  struct Case {
    const char* body;
    bool failed;
  };
  for (const Case& c : {Case{"exit 1", false}, Case{"echo /half.jpg; exit 3", true},
                        Case{"kill -9 $$", true}}) {
    const FakeDialog dialog(c.body);
    LogCapture log;
    DesktopFileChooser chooser(dialog.searchPath(), "");
    ASSERT_TRUE(chooser.open(kPictures)) << c.body;
    ASSERT_TRUE(waitUntilClosed(chooser)) << c.body;
    const std::optional<FileChooserOutcome> outcome = chooser.takeOutcome();
    ASSERT_TRUE(outcome) << c.body;
    EXPECT_TRUE(outcome->paths.empty()) << c.body;
    EXPECT_EQ(outcome->failed, c.failed) << c.body;
    EXPECT_EQ(log.contains(LogLevel::Warning, "file chooser"), c.failed) << c.body;
  }
}

TEST(DesktopFileChooser, WithoutTheProgramNoDialogOpens) {
  test::TempDir empty;
  test::TempDir notExecutable;
  std::ofstream(notExecutable.path() / DesktopFileChooser::kProgram) << "#!/bin/sh\n";
  for (const std::string& searchPath :
       {std::string(), empty.path().string(), notExecutable.path().string()}) {
    DesktopFileChooser chooser(searchPath, "");
    EXPECT_FALSE(chooser.canOpen()) << searchPath;
    EXPECT_FALSE(chooser.open(kPictures)) << searchPath;
    EXPECT_FALSE(chooser.isOpen());
    EXPECT_FALSE(chooser.takeOutcome());
  }
}

// Running, and not a zombie its new parent has yet to reap.
bool running(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const std::size_t afterName = line.rfind(')');
  return afterName != std::string::npos && line.substr(afterName + 2, 1) != "Z";
}

TEST(DesktopFileChooser, OneDialogAtATimeAndClosingTheChooserEndsIt) {
  // the dialog starts a helper of its own, which must end with it
  const FakeDialog dialog("sleep 600 & echo $! > helper\nwait");
  pid_t helper = -1;
  {
    DesktopFileChooser chooser(dialog.searchPath(), "");
    ASSERT_TRUE(chooser.open(kPictures));
    EXPECT_FALSE(chooser.open(kPictures)) << "one shows already";
    EXPECT_TRUE(chooser.isOpen());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (dialog.read("helper").empty() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    helper = std::stoi(dialog.read("helper"));
  }  // a chooser that did not end its dialog would wait here for the helper's ten minutes
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (running(helper) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(running(helper)) << "the dialog's helper ended too";
}

TEST(DesktopFileChooser, AnswersAreReadOnePathALine) {
  EXPECT_EQ(DesktopFileChooser::parseAnswer("/a.jpg\n\n/b c.png"),
            (std::vector<std::string>{"/a.jpg", "/b c.png"}));
  EXPECT_TRUE(DesktopFileChooser::parseAnswer("").empty());
  EXPECT_TRUE(DesktopFileChooser::parseAnswer("\n").empty());
}

}  // namespace
}  // namespace engine
