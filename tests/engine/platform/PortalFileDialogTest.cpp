// The desktop portal's file chooser against a stand-in portal on a bus of the test's own (a
// private dbus-daemon): the chosen files with the request's title and filter, a cancel,
// zenity when the bus has no portal, a chooser closed while the dialog shows; file URIs.
#include "engine/platform/PortalFileDialog.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include "engine/log/Log.h"
#include "engine/platform/DesktopFileChooser.h"
#include "engine/support/DialogWait.h"
#include "engine/support/TempDir.h"

// POSIX leaves this declaration to the program; it hands the test's own environment to the spawned
// daemon.
extern char** environ;

namespace engine {
namespace {

using test::kPictures;
using test::waitUntilClosed;

using Clock = std::chrono::steady_clock;

// A dbus-daemon on a socket of the test's own, with no services to start.
class PrivateBus {
 public:
  // Returns after the daemon has printed its address or closed its output, so clients can connect
  // as soon as the object exists, without retries.
  PrivateBus() {
    const std::string socket = (dir_.path() / "bus").string();
    const std::string config = (dir_.path() / "bus.conf").string();
    std::ofstream(config) << "<busconfig><type>session</type><listen>unix:path=" << socket
                          << "</listen><policy context=\"default\"><allow send_destination=\"*\"/>"
                             "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy></busconfig>\n";
    // Neither this string nor the arrays below are const, because argv takes pointers to writable
    // characters.
    std::string configArgument = "--config-file=" + config;
    char program[] = "dbus-daemon";
    char noFork[] = "--nofork";
    char printAddress[] = "--print-address=1";  // once it listens
    char* argv[] = {program, configArgument.data(), noFork, printAddress, nullptr};
    // Close-on-exec keeps both original ends out of the daemon; the copy that adddup2 makes as its
    // standard output stays open there.
    int answer[2];
    EXPECT_EQ(pipe2(answer, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, answer[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    EXPECT_EQ(posix_spawnp(&daemon_, program, &actions, nullptr, argv, environ), 0)
        << "dbus-daemon (package dbus-daemon) is needed";
    posix_spawn_file_actions_destroy(&actions);
    // Without closing the parent's write end, the read below would never see the end of the pipe
    // if the daemon quit without printing.
    close(answer[1]);
    std::string line;
    char c = 0;
    while (read(answer[0], &c, 1) == 1 && c != '\n') line += c;
    close(answer[0]);
    EXPECT_FALSE(line.empty()) << "the bus tells its address";
    // The printed line just signals that the daemon listens; the address handed out is built from
    // the socket path chosen above.
    address_ = "unix:path=" + socket;
  }
  ~PrivateBus() {
    // The guard matters: kill with -1 would signal every process the user may reach.
    if (daemon_ > 0) {
      kill(daemon_, SIGTERM);
      // Reaped in the body, before the members are destroyed, so the socket's folder outlasts the
      // daemon.
      waitpid(daemon_, nullptr, 0);
    }
  }
  // A copy would stop and reap the same process a second time.
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;
  const std::string& address() const { return address_; }

 private:
  test::TempDir dir_;
  pid_t daemon_ = -1;
  std::string address_;
};

// A portal on the bus that answers OpenFile as told, and notes what it was asked.
class StandInPortal {
 public:
  // Choose and Cancel follow the reply with a Response signal; Never replies too but sends no
  // Response, like a dialog left open.
  enum class Answer { Choose, Cancel, Never };

  StandInPortal(const std::string& address, Answer answer) : answer_(answer) {
    std::promise<void> ready;
    // Started in the body, when mutex_ and asked_, declared after thread_, already exist. Waiting
    // for ready lets a chooser made next find the portal on the bus, and keeps the captured
    // promise alive until serve has used it.
    thread_ = std::thread([this, address, &ready] { serve(address, ready); });
    ready.get_future().wait();
  }
  ~StandInPortal() {
    // serve looks at the flag between waits of at most 20 ms, so the join is short; it must come
    // before the members the thread uses are gone.
    stop_ = true;
    thread_.join();
  }
  StandInPortal(const StandInPortal&) = delete;
  StandInPortal& operator=(const StandInPortal&) = delete;

  // "TITLE | FILTER: PATTERN PATTERN ... | multiple"
  std::string asked() const {
    // The bus thread writes this text while the test polls it, so it is copied out under the lock.
    // It is empty until a request has been read.
    const std::lock_guard lock(mutex_);
    return asked_;
  }

 private:
  // sd-bus calls a plain function; self is the pointer registered with the vtable in serve.
  static int openFile(sd_bus_message* call, void* self, sd_bus_error* /*error*/) {
    return static_cast<StandInPortal*>(self)->answer(call);
  }

  // Runs on the bus thread. The message is read with a cursor that moves forward, so arguments are
  // taken in the order of the signature "ssa{sv}", and each container entered must be read to its
  // end and left before the next value.
  int answer(sd_bus_message* call) {
    const char* parent = nullptr;
    const char* title = nullptr;
    sd_bus_message_read(call, "ss", &parent, &title);
    std::string token;
    std::string filters;
    bool multiple = false;
    sd_bus_message_enter_container(call, 'a', "{sv}");
    // Entering gives 0 when the array has no more entries, which ends the loop.
    while (sd_bus_message_enter_container(call, 'e', "sv") > 0) {
      const char* key = nullptr;
      sd_bus_message_read(call, "s", &key);
      const std::string_view name = key;
      // The caller picks this token; it becomes the last part of the request's path below.
      if (name == "handle_token") {
        const char* value = nullptr;
        sd_bus_message_read(call, "v", "s", &value);
        token = value;
      } else if (name == "multiple") {
        int value = 0;
        sd_bus_message_read(call, "v", "b", &value);
        multiple = value;
      } else if (name == "filters") {
        // The value nests a variant, an array of filters, and for each a name with an array of
        // kind and pattern pairs. One filter with two patterns gives "Pictures: *.jpg *.png".
        sd_bus_message_enter_container(call, 'v', "a(sa(us))");
        sd_bus_message_enter_container(call, 'a', "(sa(us))");
        while (sd_bus_message_enter_container(call, 'r', "sa(us)") > 0) {
          const char* filter = nullptr;
          sd_bus_message_read(call, "s", &filter);
          filters += std::string(filter) + ":";
          sd_bus_message_enter_container(call, 'a', "(us)");
          std::uint32_t kind = 0;
          const char* pattern = nullptr;
          while (sd_bus_message_read(call, "(us)", &kind, &pattern) > 0)
            filters += " " + std::string(pattern);
          // Leaves the patterns first, then the filter's struct; after the loop the array and the
          // variant are left in the same inner-to-outer order.
          sd_bus_message_exit_container(call);
          sd_bus_message_exit_container(call);
        }
        sd_bus_message_exit_container(call);
        sd_bus_message_exit_container(call);
      } else {
        // An option of no interest still has to be stepped over, since an entry cannot be left
        // before its end.
        sd_bus_message_skip(call, "v");
      }
      sd_bus_message_exit_container(call);
    }
    sd_bus_message_exit_container(call);
    {
      const std::lock_guard lock(mutex_);
      asked_ = std::string(title) + " | " + filters + (multiple ? " | multiple" : "");
    }
    // The request's path comes from the caller's unique name: ":1.42" becomes "1_42", and token
    // "t" gives ".../request/1_42/t", where the caller listens for the Response.
    std::string sender = sd_bus_message_get_sender(call) + 1;  // without the ':'
    for (char& c : sender)
      if (c == '.') c = '_';
    const std::string path = "/org/freedesktop/portal/desktop/request/" + sender + "/" + token;
    sd_bus* bus = sd_bus_message_get_bus(call);
    // The reply goes out before any Response, so the caller has its handle when the result
    // arrives.
    sd_bus_reply_method_return(call, "o", path.c_str());
    // Code 0 means success. The first 2 counts the results, "uris" and "choices", the second 2 the
    // addresses, and the last 0 leaves "choices" empty. "%20" checks that the chooser decodes the
    // path.
    if (answer_ == Answer::Choose)
      sd_bus_emit_signal(bus, path.c_str(), "org.freedesktop.portal.Request", "Response",
                         "ua{sv}", 0u, 2, "uris", "as", 2, "file:///photos/a%20cat.jpg",
                         "file:///photos/dog.png", "choices", "a(ss)", 0);
    // Code 1 means the user cancelled; the 0 after it is an empty set of results.
    if (answer_ == Answer::Cancel)
      sd_bus_emit_signal(bus, path.c_str(), "org.freedesktop.portal.Request", "Response",
                         "ua{sv}", 1u, 0);
    // A positive result tells sd-bus that the call has been handled.
    return 1;
  }

  void serve(const std::string& address, std::promise<void>& ready) {
    // Static because sd-bus keeps a pointer to the table for as long as the object is registered.
    static const sd_bus_vtable kVtable[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("OpenFile", "ssa{sv}", "o", openFile, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_VTABLE_END};
    sd_bus* bus = nullptr;
    sd_bus_slot* object = nullptr;
    sd_bus_new(&bus);
    sd_bus_set_address(bus, address.c_str());
    // Set before the start, so that the connection introduces itself to the daemon and gets a
    // unique name, without which it could not own another.
    sd_bus_set_bus_client(bus, 1);
    // The name is requested last: whoever sees it on the bus finds the object already there. The
    // chain stops at its first failure.
    const bool up = sd_bus_start(bus) >= 0 &&
                    sd_bus_add_object_vtable(bus, &object, "/org/freedesktop/portal/desktop",
                                             "org.freedesktop.portal.FileChooser", kVtable,
                                             this) >= 0 &&
                    sd_bus_request_name(bus, PortalFileDialog::kService, 0) >= 0;
    EXPECT_TRUE(up) << "the stand-in portal is on the bus";
    // Fulfilled even when the setup failed, since the constructor would otherwise wait forever.
    ready.set_value();
    // Work is taken until none is left (0), then the thread sleeps for up to 20000 microseconds,
    // so stop_ is noticed without a message arriving.
    while (up && !stop_)
      if (sd_bus_process(bus, nullptr) == 0) sd_bus_wait(bus, 20000);
    sd_bus_slot_unref(object);
    sd_bus_flush_close_unref(bus);
  }

  Answer answer_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::string asked_;
};

TEST(PortalFileDialog, TheDesktopsDialogGivesTheChosenFilesForTheRequest) {
  // Declared before the portal and the chooser, the bus is destroyed after both.
  const PrivateBus bus;
  const StandInPortal portal(bus.address(), StandInPortal::Answer::Choose);
  std::atomic<int> wakes{0};
  // The empty search path rules out zenity, so the answer can come from the portal alone.
  DesktopFileChooser chooser("", bus.address(), [&] { ++wakes; });
  ASSERT_TRUE(chooser.canOpen()) << "no zenity, but a portal";
  ASSERT_TRUE(chooser.open(kPictures));
  ASSERT_TRUE(waitUntilClosed(chooser));
  const std::optional<FileChooserOutcome> outcome = chooser.takeOutcome();
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->failed);
  EXPECT_EQ(outcome->paths, (std::vector<std::string>{"/photos/a cat.jpg", "/photos/dog.png"}));
  EXPECT_EQ(portal.asked(), "Add photos | Pictures: *.jpg *.png | multiple");
  EXPECT_EQ(wakes.load(), 1);
}

TEST(PortalFileDialog, ACancelInTheDesktopsDialogGivesNoFiles) {
  const PrivateBus bus;
  const StandInPortal portal(bus.address(), StandInPortal::Answer::Cancel);
  LogCapture log;
  DesktopFileChooser chooser("", bus.address());
  ASSERT_TRUE(chooser.open(kPictures));
  ASSERT_TRUE(waitUntilClosed(chooser));
  const std::optional<FileChooserOutcome> outcome = chooser.takeOutcome();
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->paths.empty());
  EXPECT_FALSE(outcome->failed);
  // A cancel is an ordinary answer: no paths, no failure and no warning, unlike the missing dialog
  // in the next test.
  EXPECT_FALSE(log.contains(LogLevel::Warning, "file chooser"));
}

TEST(PortalFileDialog, ABusWithoutAPortalFallsBackToZenityOrFails) {
  const PrivateBus bus;
  test::TempDir zenity;
  const std::filesystem::path script = zenity.path() / DesktopFileChooser::kProgram;
  std::ofstream(script) << "#!/bin/sh\necho /photos/from-zenity.png\n";
  chmod(script.c_str(), 0755);
  {
    DesktopFileChooser chooser(zenity.path().string(), bus.address());
    ASSERT_TRUE(chooser.open(kPictures));
    ASSERT_TRUE(waitUntilClosed(chooser));
    EXPECT_EQ(chooser.takeOutcome()->paths, std::vector<std::string>{"/photos/from-zenity.png"});
  }
  LogCapture log;
  DesktopFileChooser neither("", bus.address());
  // canOpen says no, yet open returns true and the failure arrives as an outcome, so a caller has
  // to handle a failed outcome even after a successful open.
  EXPECT_FALSE(neither.canOpen());
  ASSERT_TRUE(neither.open(kPictures)) << "whether a portal answers is found out on its thread";
  ASSERT_TRUE(waitUntilClosed(neither));
  EXPECT_TRUE(neither.takeOutcome()->failed);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "neither the desktop portal nor zenity"));
  EXPECT_FALSE(DesktopFileChooser("", "").canOpen()) << "no bus at all";
}

TEST(PortalFileDialog, ClosingTheChooserEndsAWaitForTheDesktopsDialog) {
  const PrivateBus bus;
  const StandInPortal portal(bus.address(), StandInPortal::Answer::Never);
  // Held by pointer so that it can be destroyed at a chosen moment, while the portal is still
  // running.
  auto chooser = std::make_unique<DesktopFileChooser>("", bus.address());
  ASSERT_TRUE(chooser->open(kPictures));
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  // Waits until the portal has noted the request, so the chooser is closed during its wait for a
  // Response and not before the call went out. The deadline bounds a run in which no request
  // comes.
  while (portal.asked().empty() && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(portal.asked().empty());
  EXPECT_TRUE(chooser->isOpen());
  chooser.reset();  // a chooser that kept waiting would hang here
}

TEST(PortalFileDialog, FileUrisBecomeLocalPaths) {
  struct Case {
    const char* uri;
    const char* path;
  };
  // "%25" becomes a percent sign, and the three escapes after it the bytes of one UTF-8 character.
  // Broken escapes stay as they stand, where RequestLoader rejects them; a host, another scheme or
  // a missing path gives an empty string.
  for (const Case& c : {Case{"file:///a%20b/c.jpg", "/a b/c.jpg"},
                        Case{"file:///100%25%E7%8C%AB.png", "/100%\xE7\x8C\xAB.png"},
                        Case{"file:///odd%zz%2", "/odd%zz%2"}, Case{"file://host/x.jpg", ""},
                        Case{"https://example.org/x.jpg", ""}, Case{"file:", ""}})
    EXPECT_EQ(PortalFileDialog::pathOfUri(c.uri), c.path) << c.uri;
}

}  // namespace
}  // namespace engine
