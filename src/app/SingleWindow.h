// One game window per data folder. The first windowed start claims the folder through a local
// socket named after the user, the program and the folder (Linux's abstract socket names go
// with the process, so a crash leaves nothing stale); a later windowed start on the same
// folder asks that window to come forward and ends. Headless runs, and runs on other folders,
// never take part, so scripts and tests may run any number of copies.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace app {

class SingleWindow {
 public:
  enum class Outcome {
    Claimed,             // this process holds the folder
    AskedTheRunningOne,  // another one holds it and was asked to come forward
    Unavailable,         // no socket could be made or reached: run as if alone
  };

  // pWake is called on the listening thread after each request to come forward.
  static std::unique_ptr<SingleWindow> claim(const std::filesystem::path& pDataFolder,
                                             const std::string& pProgram,
                                             std::function<void()> pWake, Outcome& pOutcome);
  ~SingleWindow();
  SingleWindow(const SingleWindow&) = delete;
  SingleWindow& operator=(const SingleWindow&) = delete;

  // Starts answering later starts on their own thread (until then they wait in the socket's
  // queue): the caller does it once SDL's video has started, which has to be while this
  // process has only one thread (see WindowConfig::onVideoStarted).
  void startAnswering();
  // True once for all the requests to come forward since the last call.
  bool takeRequest() { return mRequests.exchange(0) > 0; }

 private:
  SingleWindow(int pSocket, std::function<void()> pWake);
  void answer();

  int mSocket;
  std::function<void()> mWake;
  std::atomic<int> mRequests{0};
  std::thread mListener;
};

}  // namespace app
