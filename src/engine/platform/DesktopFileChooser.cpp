// The dialog's thread: the portal first, then zenity started with posix_spawn in a process
// group of its own, its answer read through a pipe (see DesktopFileChooser.h). zenity's exit
// status 0 is a choice, 1 a cancel; anything else is a failure.
#include "engine/platform/DesktopFileChooser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include "engine/log/Log.h"
#include "engine/platform/PortalFileDialog.h"

// Runs one file dialog at a time on a worker thread. open() starts showDialog, which tries the
// portal and falls back to runZenity; finish() then stores the outcome and wakes the main loop,
// which collects it with takeOutcome(). The mutex guards the child's id, the open flag and the
// outcome, while closing_ is atomic so that the worker can check it without the lock. The
// destructor sets closing_, ends a running child and joins the worker.
extern char** environ;

namespace engine {

namespace {

constexpr int kCancelledStatus = 1;  // zenity was closed without a choice

FileChooserOutcome failure(const std::string& why) {
  Log::warning("file chooser: " + why);
  return FileChooserOutcome{{}, true};
}

}  // namespace

DesktopFileChooser::DesktopFileChooser(std::string searchPath, std::string busAddress,
                                       std::function<void()> wakeLoop)
    : searchPath_(std::move(searchPath)),
      busAddress_(std::move(busAddress)),
      wakeLoop_(std::move(wakeLoop)) {}

DesktopFileChooser::~DesktopFileChooser() {
  {
    // Setting the flag and reading child_ under one lock leaves two cases: runZenity has stored
    // the child, which is killed here, or it has yet to spawn and will see closing_.
    const std::lock_guard lock(mutex_);
    closing_ = true;
    // The test matters because child_ is -1 when nothing runs, and negating that would send the
    // signal to process 1.
    if (child_ > 0) kill(-child_, SIGTERM);  // its process group: helpers it started too
  }
  // Joined after the lock is released, since runZenity needs the mutex to reap its child.
  if (thread_.joinable()) thread_.join();
}

std::vector<std::string> DesktopFileChooser::arguments(const FileChooserRequest& request) {
  std::vector<std::string> args = {"--file-selection", "--multiple", "--separator=\n",
                                   "--title=" + request.title};
  if (!request.patterns.empty()) {
    // Filter name "Pictures" with patterns "*.jpg" and "*.png" gives "--file-filter=Pictures |
    // *.jpg *.png".
    std::string filter = "--file-filter=" + request.filterName + " |";
    for (const std::string& pattern : request.patterns) filter += " " + pattern;
    args.push_back(std::move(filter));
  }
  return args;
}

std::vector<std::string> DesktopFileChooser::parseAnswer(std::string_view answer) {
  std::vector<std::string> paths;
  while (!answer.empty()) {
    const std::size_t end = answer.find('\n');
    const std::string_view line = answer.substr(0, end);
    if (!line.empty()) paths.emplace_back(line);
    // A last line without a newline ends here. Without the break, npos + 1 would wrap to 0,
    // nothing would be removed and the loop would not end.
    if (end == std::string_view::npos) break;
    answer.remove_prefix(end + 1);
  }
  return paths;
}

std::optional<std::filesystem::path> DesktopFileChooser::program() const {
  std::string_view folders = searchPath_;
  while (true) {
    const std::size_t end = folders.find(':');
    const std::string_view folder = folders.substr(0, end);
    // Empty entries are skipped, not read as the current folder: ":/usr/bin" looks in /usr/bin
    // only.
    if (!folder.empty()) {
      const std::filesystem::path candidate = std::filesystem::path(folder) / kProgram;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    if (end == std::string_view::npos) return std::nullopt;
    folders.remove_prefix(end + 1);
  }
}

bool DesktopFileChooser::canOpen() const {
  return program().has_value() || PortalFileDialog::reachable(busAddress_);
}

// With a bus address set, true means only that the worker started: if neither dialog can show,
// that arrives later as a failed outcome.
bool DesktopFileChooser::open(const FileChooserRequest& request) {
  if (busAddress_.empty() && !program()) return false;
  const std::lock_guard lock(mutex_);
  if (open_) return false;
  // Joining with the mutex held works because finish() clears open_ in its last locked section.
  // For the same reason wakeLoop_ must not call a method that takes this mutex.
  if (thread_.joinable()) thread_.join();  // the last dialog's thread, already done
  open_ = true;
  outcome_.reset();
  // The thread gets its own copy of the request, so the caller's may go away once open() returns.
  thread_ = std::thread(&DesktopFileChooser::showDialog, this, request);
  return true;
}

void DesktopFileChooser::showDialog(FileChooserRequest request) {
  std::optional<FileChooserOutcome> outcome;
  if (!busAddress_.empty()) outcome = PortalFileDialog::run(busAddress_, request, closing_);
  if (!outcome) {
    const std::optional<std::filesystem::path> zenity = program();
    outcome = zenity ? runZenity(*zenity, request)
                     : failure("neither the desktop portal nor zenity can show a dialog");
  }
  if (closing_) return;  // ended by the destructor: nobody waits for the outcome
  finish(std::move(*outcome));
}

FileChooserOutcome DesktopFileChooser::runZenity(const std::filesystem::path& program,
                                                 const FileChooserRequest& request) {
  int answerPipe[2];
  // Close-on-exec keeps both pipe ends out of the child; the copy that adddup2 makes on standard
  // output does not carry the flag and stays open there.
  if (pipe2(answerPipe, O_CLOEXEC) != 0)
    return failure(std::string("no pipe for the dialog: ") + std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, answerPipe[1], STDOUT_FILENO);
  // the toolkit's chatter on standard error is not the player's business
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);  // a group of its own
  posix_spawnattr_setpgroup(&attributes, 0);
  std::vector<std::string> args = arguments(request);
  args.insert(args.begin(), program.string());
  std::vector<char*> argv;
  // argv points into the strings of args, so args must be complete by now and stay unchanged until
  // the spawn.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = -1;
  int spawned = 0;
  {
    const std::lock_guard lock(mutex_);  // the destructor sees the child, or none yet
    spawned = closing_ ? ECANCELED
                       : posix_spawn(&child, program.c_str(), &actions, &attributes,
                                     argv.data(), environ);
    if (spawned == 0) child_ = child;
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must be closed before reading, or read() would never report the end of
  // the answer.
  close(answerPipe[1]);
  if (spawned != 0) {
    close(answerPipe[0]);
    return failure("cannot start " + program.string() + ": " + std::strerror(spawned));
  }

  std::string answer;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(answerPipe[0], buffer, sizeof buffer);
    if (n > 0) {
      answer.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(answerPipe[0]);
  // wait without reaping, so that a kill from the destructor never meets a reused id
  siginfo_t info{};
  while (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  int status = 0;
  {
    const std::lock_guard lock(mutex_);
    // The child has already exited, so this returns at once and the lock is held only briefly.
    // Reaping and clearing child_ under one lock keeps the destructor from signalling an id that
    // is no longer ours.
    waitpid(child, &status, 0);
    child_ = -1;
  }
  // Tested before the status, so that the destructor's SIGTERM is not logged as a failed dialog.
  if (closing_) return FileChooserOutcome{};  // the destructor ended it
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return FileChooserOutcome{parseAnswer(answer), false};
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCancelledStatus) return FileChooserOutcome{};
  return failure(std::string(kProgram) + " ended without a choice (" +
                 (WIFEXITED(status) ? "status " + std::to_string(WEXITSTATUS(status))
                                    : "signal " + std::to_string(WTERMSIG(status))) +
                 ")");
}

void DesktopFileChooser::finish(FileChooserOutcome outcome) {
  {
    // The outcome and the flag change together, so whoever sees the dialog closed can already take
    // its outcome. The callback runs after the lock is released.
    const std::lock_guard lock(mutex_);
    outcome_ = std::move(outcome);
    open_ = false;
  }
  if (wakeLoop_) wakeLoop_();
}

bool DesktopFileChooser::isOpen() const {
  const std::lock_guard lock(mutex_);
  return open_;
}

std::optional<FileChooserOutcome> DesktopFileChooser::takeOutcome() {
  const std::lock_guard lock(mutex_);
  // The exchange empties outcome_, so a second call returns none; merely moving from the optional
  // would leave it holding a moved-from value.
  return std::exchange(outcome_, std::nullopt);
}

}  // namespace engine
