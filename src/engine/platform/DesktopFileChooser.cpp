// Runs the dialog program with posix_spawn, its answer read through a pipe (see
// DesktopFileChooser.h). Exit status 0 is a choice, 1 a cancel; anything else is a failure.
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

extern char** environ;

namespace engine {

namespace {

constexpr int kCancelledStatus = 1;  // the dialog was closed without a choice

}  // namespace

DesktopFileChooser::DesktopFileChooser(std::string searchPath, std::function<void()> wakeLoop)
    : searchPath_(std::move(searchPath)), wakeLoop_(std::move(wakeLoop)) {}

DesktopFileChooser::~DesktopFileChooser() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
    if (child_ > 0) kill(-child_, SIGTERM);  // its process group: helpers it started too
  }
  if (thread_.joinable()) thread_.join();
}

std::vector<std::string> DesktopFileChooser::arguments(const FileChooserRequest& request) {
  std::vector<std::string> args = {"--file-selection", "--multiple", "--separator=\n",
                                   "--title=" + request.title};
  if (!request.patterns.empty()) {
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
    if (!folder.empty()) {
      const std::filesystem::path candidate = std::filesystem::path(folder) / kProgram;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    if (end == std::string_view::npos) return std::nullopt;
    folders.remove_prefix(end + 1);
  }
}

bool DesktopFileChooser::open(const FileChooserRequest& request) {
  const std::optional<std::filesystem::path> path = program();
  if (!path) return false;
  const std::lock_guard lock(mutex_);
  if (open_) return false;
  if (thread_.joinable()) thread_.join();  // the last dialog's thread, already done

  int answer[2];
  if (pipe2(answer, O_CLOEXEC) != 0) {
    Log::error(std::string("file chooser: no pipe for the dialog: ") + std::strerror(errno));
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, answer[1], STDOUT_FILENO);
  // the toolkit's chatter on standard error is not the player's business
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> args = arguments(request);
  args.insert(args.begin(), path->string());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);  // a group of its own
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t child = -1;
  const int spawned =
      posix_spawn(&child, path->c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(answer[1]);
  if (spawned != 0) {
    close(answer[0]);
    Log::error("file chooser: cannot start " + path->string() + ": " + std::strerror(spawned));
    return false;
  }
  child_ = child;
  open_ = true;
  outcome_.reset();
  thread_ = std::thread(&DesktopFileChooser::await, this, answer[0]);
  return true;
}

void DesktopFileChooser::await(int answerPipe) {
  std::string answer;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(answerPipe, buffer, sizeof buffer);
    if (n > 0) {
      answer.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(answerPipe);
  pid_t child = -1;
  {
    const std::lock_guard lock(mutex_);
    child = child_;
  }
  // wait without reaping, so that a kill from the destructor never meets a reused id
  siginfo_t info{};
  while (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  int status = 0;
  bool closing = false;
  {
    const std::lock_guard lock(mutex_);
    waitpid(child, &status, 0);
    child_ = -1;
    closing = closing_;
  }
  if (closing) return;  // ended by the destructor: nobody waits for the outcome
  FileChooserOutcome outcome;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    outcome.paths = parseAnswer(answer);
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != kCancelledStatus) {
    outcome.failed = true;
    Log::warning(std::string("file chooser: ") + kProgram + " ended without a choice (" +
                 (WIFEXITED(status) ? "status " + std::to_string(WEXITSTATUS(status))
                                    : "signal " + std::to_string(WTERMSIG(status))) +
                 ")");
  }
  finish(std::move(outcome));
}

void DesktopFileChooser::finish(FileChooserOutcome outcome) {
  {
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
  return std::exchange(outcome_, std::nullopt);
}

}  // namespace engine
