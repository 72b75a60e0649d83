// The worker that stages dropped photos, and the hand-over of finished drops.
#include "game/pack/PhotoImportQueue.h"

#include <system_error>
#include <utility>

namespace Assets::Scripts::AView {

namespace {

// Threads exist everywhere but in the browser build.
#ifdef __EMSCRIPTEN__
constexpr bool kHasThreads = false;
#else
constexpr bool kHasThreads = true;
#endif

}  // namespace

PhotoImportQueue::PhotoImportQueue(Stage pStage) : mStage(std::move(pStage)) {
  // Started in the body, when every member the worker uses has been constructed.
  if constexpr (kHasThreads) mWorker = std::thread([this] { work(); });
}

PhotoImportQueue::~PhotoImportQueue() {
  {
    const std::lock_guard lock(mMutex);
    // Set under the lock, so the worker cannot test the flag, miss the notification and then sleep
    // on while join waits for it.
    mStopping = true;
  }
  mQueued.notify_all();
  if (mWorker.joinable()) mWorker.join();
  std::error_code ec;
  // The worker has ended, so the drops are read without the lock. Partly staged drops are cleared
  // as well.
  for (const Drop& drop : mDrops) {
    for (const StagedPhoto& photo : drop.staged) {
      if (!photo.picture.empty()) std::filesystem::remove(photo.picture, ec);
      if (!photo.thumb.empty()) std::filesystem::remove(photo.thumb, ec);
    }
  }
}

void PhotoImportQueue::push(std::vector<std::filesystem::path> pFiles) {
  {
    const std::lock_guard lock(mMutex);
    // A drop without files counts as finished at once and is handed back as an empty list when its
    // turn comes.
    mDrops.push_back({std::move(pFiles), {}});
  }
  mQueued.notify_one();
}

std::optional<std::vector<PackCatalogue::StagedPhoto>> PhotoImportQueue::takeFinished() {
  std::unique_lock lock(mMutex);
  if constexpr (!kHasThreads) {
    // Without a worker the photo is staged inside this call, on the caller's thread, so the caller
    // waits for it.
    if (Drop* drop = nextToStage()) stageOne(lock, *drop);
  }
  if (mDrops.empty() || !mDrops.front().finished()) return std::nullopt;
  std::vector<StagedPhoto> staged = std::move(mDrops.front().staged);
  mDrops.pop_front();
  return staged;
}

bool PhotoImportQueue::busy() const {
  const std::lock_guard lock(mMutex);
  return !mDrops.empty();
}

PhotoImportQueue::Drop* PhotoImportQueue::nextToStage() {
  for (Drop& drop : mDrops) {
    if (!drop.finished()) return &drop;
  }
  return nullptr;
}

// The drop is not finished, so it is not taken while the lock is let go.
void PhotoImportQueue::stageOne(std::unique_lock<std::mutex>& pLock, Drop& pDrop) {
  // The number staged so far is the index of the next file. The path is copied while the lock is
  // held; push and busy can then run during the slow staging.
  const std::filesystem::path file = pDrop.files[pDrop.staged.size()];
  pLock.unlock();
  StagedPhoto photo = mStage(file);
  pLock.lock();
  pDrop.staged.push_back(std::move(photo));
}

void PhotoImportQueue::work() {
  std::unique_lock lock(mMutex);
  for (;;) {
    mQueued.wait(lock, [this] { return mStopping || nextToStage(); });
    // Stopping comes before any photos still waiting.
    if (mStopping) return;
    // Not null here: the wait ended with the lock held and a photo to stage.
    stageOne(lock, *nextToStage());
  }
}

}  // namespace Assets::Scripts::AView
