// The data folder's window claim: an abstract local socket, and a thread answering it.
#include "app/SingleWindow.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>

namespace app {
namespace {

// "\0PROGRAM-<uid>-<hash of the folder>": the leading zero byte makes the name abstract.
sockaddr_un addressFor(const std::filesystem::path& dataFolder, const std::string& program,
                       socklen_t& length) {
  // Resolving links and ".." lets two spellings of one folder give the same hash, even when its
  // last parts do not exist yet. If that fails, the path is hashed as given.
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(dataFolder, ec);
  const std::size_t folderHash = std::hash<std::string>{}((ec ? dataFolder : folder).string());
  // The cut at 40 keeps the unchecked copy below inside sun_path: 1 + 40 + 1 + 10 digits of uid +
  // 1 + 20 digits of hash is at most 73 of Linux's 108 bytes.
  const std::string name = std::string(1, '\0') + program.substr(0, 40) + "-" +
                           std::to_string(::getuid()) + "-" + std::to_string(folderHash);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.data(), name.size());
  // Abstract names are compared over their whole length, zero bytes included, so the length must
  // stop at the last used byte.
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
  return address;
}

constexpr char kRaise = 'R';

}  // namespace

std::unique_ptr<SingleWindow> SingleWindow::claim(const std::filesystem::path& pDataFolder,
                                                  const std::string& pProgram,
                                                  std::function<void()> pWake, Outcome& pOutcome) {
  pOutcome = Outcome::Unavailable;
  socklen_t length = 0;
  const sockaddr_un address = addressFor(pDataFolder, pProgram, length);
  const auto* where = reinterpret_cast<const sockaddr*>(&address);
  const int own = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (own < 0) return nullptr;
  // The bind is the claim itself: the kernel gives a name to one socket at a time, so two
  // simultaneous starts cannot both succeed.
  if (::bind(own, where, length) == 0 && ::listen(own, 4) == 0) {
    pOutcome = Outcome::Claimed;
    return std::unique_ptr<SingleWindow>(new SingleWindow(own, std::move(pWake)));
  }
  ::close(own);
  const int other = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (other < 0) return nullptr;
  char answer = 0;
  // The read waits until the other process echoes the byte or the connection ends; only the echo
  // counts as having asked it.
  if (::connect(other, where, length) == 0 && ::write(other, &kRaise, 1) == 1 &&
      ::read(other, &answer, 1) == 1 && answer == kRaise)
    pOutcome = Outcome::AskedTheRunningOne;
  ::close(other);
  return nullptr;
}

SingleWindow::SingleWindow(int pSocket, std::function<void()> pWake)
    : mSocket(pSocket), mWake(std::move(pWake)) {}

void SingleWindow::startAnswering() {
  // Assigning to a thread that is still joinable would terminate the program, so a second call
  // does nothing.
  if (!mListener.joinable()) mListener = std::thread([this] { answer(); });
}

SingleWindow::~SingleWindow() {
  ::shutdown(mSocket, SHUT_RDWR);  // ends the accept below
  // The join comes before the close, so the listener never calls accept4 on a descriptor number
  // that has been given out again.
  if (mListener.joinable()) mListener.join();
  ::close(mSocket);
}

void SingleWindow::answer() {
  for (;;) {
    const int peer = ::accept4(mSocket, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0) return;
    char request = 0;
    if (::read(peer, &request, 1) == 1 && request == kRaise) {
      // Counted before the wake call, so a loop woken by it already finds the request in
      // takeRequest().
      ++mRequests;
      if (mWake) mWake();
      (void)!::write(peer, &kRaise, 1);
    }
    ::close(peer);
  }
}

}  // namespace app
