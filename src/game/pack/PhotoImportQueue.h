// Drops of photos made ready in drop order away from the main loop: a worker thread stages
// each photo (decoding to written files, PackCatalogue::stage) and a drop is handed back once
// all of it is staged, for the main thread to add to the catalogue. The browser has no
// threads: there one photo is staged each time the queue is asked for a finished drop.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "game/pack/PackCatalogue.h"

namespace Assets::Scripts::AView {

class PhotoImportQueue {
 public:
  using StagedPhoto = PackCatalogue::StagedPhoto;
  // Called on the worker thread, one photo at a time.
  using Stage = std::function<StagedPhoto(const std::filesystem::path&)>;

  explicit PhotoImportQueue(Stage pStage);
  // Waits for the photo under way only; the files staged for drops not taken are deleted.
  ~PhotoImportQueue();
  PhotoImportQueue(const PhotoImportQueue&) = delete;
  PhotoImportQueue& operator=(const PhotoImportQueue&) = delete;

  // Queues a drop behind the others.
  void push(std::vector<std::filesystem::path> pFiles);
  // The oldest drop, once every photo of it is staged, taken out of the queue.
  std::optional<std::vector<StagedPhoto>> takeFinished();
  // Whether any drop is queued, being staged or staged but not taken yet.
  bool busy() const;

 private:
  struct Drop {
    std::vector<std::filesystem::path> files;
    std::vector<StagedPhoto> staged;  // the first files', in order
    bool finished() const { return staged.size() == files.size(); }
  };
  // The first drop with a photo still to stage; none when all are. Under mMutex.
  Drop* nextToStage();
  void stageOne(std::unique_lock<std::mutex>& pLock, Drop& pDrop);
  void work();

  Stage mStage;
  mutable std::mutex mMutex;
  std::condition_variable mQueued;
  std::deque<Drop> mDrops;  // oldest first; a pointer to one stays valid while it is queued
  bool mStopping = false;
  std::thread mWorker;
};

}  // namespace Assets::Scripts::AView
