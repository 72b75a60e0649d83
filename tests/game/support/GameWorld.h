// Test helper: the game's scenes in a headless world over a data folder of the test's own,
// driven only by taps and drags in design pixels. The packaged catalogue is chosen per test
// (the game's own, the small fixture, none), and the world can be closed and opened again
// on the same folder to see what a later start of the game finds. The catalogue connection
// and the selection live for the process; a GameWorld closes the one and clears the other
// when it starts and when it goes, so tests pass alone, together and in any order.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/input/InputEvent.h"
#include "engine/script/SceneProbe.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/data/SceneParameter.h"
#include "game/db/SqliteCreateUtil.h"
#include "game/pack/S_PhotoDropScript.h"
#include "game/scene/GameScenes.h"
#include "library/TempFolder.h"
#include "toolkit/lookup/UGetChildUtil.h"

namespace game_test {

namespace fs = std::filesystem;

enum class Catalogue { Game, Fixture, None };

inline fs::path gameCatalogue() {
  return fs::path(ANIMAL_SWAP_BINARY_DIR) / "assets" / "dbPuzzle.db";
}
inline fs::path fixtureCatalogue() {
  return fs::path(ANIMAL_SWAP_BINARY_DIR) / "fixtures" / "catalogue" / "dbPuzzle.db";
}

class GameWorld {
 public:
  static constexpr float kFrame = 1.0f / 30.0f;

  explicit GameWorld(Catalogue pCatalogue = Catalogue::Game, bool pIsDevelopment = true)
      : mIsDevelopment(pIsDevelopment) {
    forgetProcessState();
    fs::create_directories(mFolder.path("package"));
    if (pCatalogue != Catalogue::None)
      fs::copy_file(pCatalogue == Catalogue::Game ? gameCatalogue() : fixtureCatalogue(),
                    mFolder.path("package/dbPuzzle.db"));
    open();
  }
  ~GameWorld() {
    mWorld.reset();
    forgetProcessState();
  }
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  engine::World& world() { return *mWorld; }
  engine::SilentAudioDevice& audio() { return mAudio; }
  fs::path dataFolder() const { return mFolder.path("data"); }
  fs::path installed() const { return dataFolder() / "dbPuzzle.db"; }
  // Puts pContent in place of the installed catalogue.
  void writeInstalled(const std::string& pContent) const {
    fs::create_directories(dataFolder());
    std::ofstream(installed(), std::ios::binary | std::ios::trunc) << pContent;
  }
  // Puts pContent in a file of the data folder while no world is open on it.
  void writeAt(const std::string& pName, const std::string& pContent) {
    mWorld.reset();
    std::ofstream(dataFolder() / pName, std::ios::binary | std::ios::trunc) << pContent;
  }
  // How often the packaged sound "sound/NAME.ogg" was started.
  int plays(const std::string& pSound) {
    return mAudio.playCount((fs::path(ANIMAL_SWAP_SOURCE_DIR) / "assets" / pSound).string());
  }
  bool isMusicPlaying() const {
    for (const std::string& path : mAudio.playing())
      if (path.ends_with("sound/Music.ogg")) return true;
    return false;
  }

  // Loads a scene and runs its first frames (creation, start, first draw).
  void load(const std::string& pScene) {
    mWorld->loadScene(pScene);
    frames(2);
  }
  void frames(int pCount) {
    for (int i = 0; i < pCount; ++i) mWorld->frame(kFrame);
  }
  void wait(float pSeconds) { frames(static_cast<int>(pSeconds / kFrame + 0.5f)); }
  // Runs frames while dropped photos are being made ready (a minute at most), and three
  // after: the drop is taken in, then added, and the screen and the toast show.
  void framesUntilImported() {
    using Drops = Assets::Scripts::AView::S_PhotoDropScript;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (int quiet = 0; quiet < 3 && std::chrono::steady_clock::now() < giveUp;) {
      mWorld->frame(kFrame);
      const bool importing = Drops::getInstance() && Drops::getInstance()->isImporting();
      quiet = importing ? 0 : quiet + 1;
      if (importing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  bool has(const std::string& pPath) const {
    return engine::designCentre(*mWorld, pPath).has_value();
  }
  // Press and release at the centre of an active object, then two frames for a scene change.
  void tap(const std::string& pPath) {
    const auto centre = engine::designCentre(*mWorld, pPath);
    ASSERT_TRUE(centre) << "nothing to tap at " << pPath;
    click(centre->first, centre->second);
  }
  void click(float pX, float pY) {
    push(engine::PointerPhase::Down, pX, pY);
    mWorld->frame(kFrame);
    push(engine::PointerPhase::Up, pX, pY);
    frames(2);
  }
  void drag(float pX1, float pY1, float pX2, float pY2, int pSteps = 8) {
    push(engine::PointerPhase::Down, pX1, pY1);
    mWorld->frame(kFrame);
    for (int i = 1; i <= pSteps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(pSteps);
      push(engine::PointerPhase::Move, pX1 + (pX2 - pX1) * t, pY1 + (pY2 - pY1) * t);
      mWorld->frame(kFrame);
    }
    push(engine::PointerPhase::Up, pX2, pY2);
    frames(2);
  }
  void key(engine::Key pKey) {
    for (const bool down : {true, false}) {
      mWorld->pushInput(engine::KeyEvent{pKey, down});
      mWorld->frame(kFrame);
    }
  }
  void quit() {
    mWorld->pushInput(engine::QuitEvent{});
    mWorld->frame(kFrame);
  }

  engine::GameObject* object(const std::string& pPath) const { return mWorld->find(pPath); }
  // The text of an object found by path (inactive steps included below the canvas).
  std::string text(const std::string& pPath) const {
    engine::GameObject* found = mWorld->find(pPath);
    const auto* label = found ? found->getComponent<engine::ui::Text>() : nullptr;
    return label ? label->text() : "<no text at " + pPath + ">";
  }
  // What the scene's toast panel says (or last said).
  std::string toastText() const {
    engine::GameObject* toast = mWorld->findIncludingInactive("TextToast");
    const auto* label = toast ? toast->getComponent<engine::ui::Text>() : nullptr;
    return label ? label->text() : "";
  }
  // The name of the top-level controller object of the scene on screen.
  bool onScene(const std::string& pControllerObject) const {
    return mWorld->find("/" + pControllerObject) != nullptr;
  }

  // A later start of the game on the same data folder.
  void restart() {
    mWorld.reset();
    open();
  }

 private:
  void push(engine::PointerPhase pPhase, float pX, float pY) {
    mWorld->pushInput(engine::PointerEvent{pPhase, pX, pY});
  }
  static void forgetProcessState() {
    Assets::Scripts::AView::Sqlite::dbPuzzle::SqliteCreateUtil::close();
    Assets::Scripts::AView::Data::SceneParameter::getInstance().clear();
  }
  void open() {
    engine::WorldConfig config;
    config.dataFolder = dataFolder();
    config.assetRoots = {mFolder.path("package"), fs::path(ANIMAL_SWAP_SOURCE_DIR) / "assets"};
    config.audio = &mAudio;
    mWorld = std::make_unique<engine::World>(config);
    Assets::Scripts::AView::registerGameScenes(*mWorld, {mIsDevelopment});
  }

  TempFolder mFolder;
  engine::SilentAudioDevice mAudio;
  bool mIsDevelopment;
  std::unique_ptr<engine::World> mWorld;
};

}  // namespace game_test
