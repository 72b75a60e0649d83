// Test helper: the real puzzle scene in a headless world over a data folder of its own, with
// the shipped pictures and catalogue. A test chooses a puzzle as the category detail scene
// would, starts progress as the menu does, and plays with pointer events only: presses,
// drags and releases at screen points read from the scene, as a player would see them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/script/SceneProbe.h"
#include "engine/world/World.h"
#include "game/data/SceneParameter.h"
#include "game/data/SingletonData.h"
#include "game/db/TblCategoryDAL.h"
#include "game/db/TblPuzzleDAL.h"
#include "game/scene/GameScenes.h"
#include "game/scene/SceneGameScript.h"
#include "game/view/ViewPieceScript.h"
#include "library/TempFolder.h"
#include "library/math/CRandomUtil.h"
#include "sqlite/helper/CSqliteHelper.h"
#include "toolkit/panel/PanelToastBase.h"

namespace game_test {

using namespace Assets::Scripts::AView;
using Enum::EnumCategory;

inline constexpr float kFrame = 1.0f / 30.0f;
inline constexpr uint64_t kSeed = 20261223;

class PuzzleScene {
 public:
  explicit PuzzleScene(int pScreenWidth = 480, int pScreenHeight = 800)
      : mWidth(pScreenWidth), mHeight(pScreenHeight) {
    Assets::Scripts::CUtility::CRandomUtil::setSeed(kSeed);
    open();
  }
  // The choice made in play() is process-wide: it goes with the scene, so a later test in
  // the same process finds nothing chosen.
  ~PuzzleScene() {
    mWorld.reset();
    Data::SceneParameter::getInstance().clear();
  }
  PuzzleScene(const PuzzleScene&) = delete;
  PuzzleScene& operator=(const PuzzleScene&) = delete;

  engine::World& world() { return *mWorld; }
  // How often the packaged sound "sound/NAME.ogg" was started on the silent device.
  int plays(const std::string& pSound) {
    return mAudio.playCount(
        (std::filesystem::path(ANIMAL_SWAP_SOURCE_DIR) / "assets" / pSound).string());
  }
  engine::SilentAudioDevice& audio() { return mAudio; }
  SceneGameScript& scene() {
    return *mWorld->find("SceneGameObject")->getComponent<SceneGameScript>();
  }
  Pref::PreferencesUser& progress() { return *Data::SingletonData::getInstance().PPreferencesUser; }

  // The category's puzzles from the shipped catalogue, the cursor on the one at pIndex, as
  // the category detail scene leaves them; then the puzzle scene.
  void play(EnumCategory pCategory, int32_t pIndex) {
    using namespace Assets::Scripts::SqliteUtility;
    ErrorInfo error;
    CSqliteHelper helper(CSqliteHelper::ConnectStringPrefix + catalogue(), false, "", error);
    Sqlite::dbPuzzle::TblCategoryDAL categories(helper);
    Sqlite::dbPuzzle::TblPuzzleDAL puzzles(helper);
    Data::SceneParameter& chosen = Data::SceneParameter::getInstance();
    chosen.PEnumCategory_Selected = pCategory;
    chosen.P_TblCategoryData_Selected = categories.get_by_EngName(Enum::toString(pCategory));
    ASSERT_NE(chosen.P_TblCategoryData_Selected, nullptr);
    chosen.P_TblPuzzleCol = puzzles.search_by_CategoryID(chosen.P_TblCategoryData_Selected->_id);
    ASSERT_GT(chosen.P_TblPuzzleCol->getCount(), pIndex);
    chosen.P_TblPuzzleCol->setCurrentIndex(pIndex);
    chosen.P_TblPuzzleData_Selected = chosen.P_TblPuzzleCol->getCurrent();
    mWorld->loadScene(SceneGameScript::kSceneName);
    frames(2);
  }

  // A list of the test's own (records with their enums set) in place of the catalogue's,
  // the cursor on pIndex, the category read from the shipped catalogue; then the scene.
  void play(EnumCategory pCategory, std::shared_ptr<Sqlite::dbPuzzle::TblPuzzleCol> pPuzzles,
            int32_t pIndex) {
    play(pCategory, 0);
    Data::SceneParameter& chosen = Data::SceneParameter::getInstance();
    chosen.P_TblPuzzleCol = std::move(pPuzzles);
    chosen.P_TblPuzzleCol->setCurrentIndex(pIndex);
    chosen.P_TblPuzzleData_Selected = chosen.P_TblPuzzleCol->getCurrent();
    mWorld->loadScene(SceneGameScript::kSceneName);
    frames(2);
  }

  // Closes this run and starts another on the same data folder, progress loaded as the
  // menu loads it.
  void restart() {
    mWorld.reset();
    open();
  }

  void frames(int pCount) {
    for (int i = 0; i < pCount; ++i) mWorld->frame(kFrame);
  }
  void seconds(float pSeconds) { frames(static_cast<int>(pSeconds / kFrame + 0.5f)); }

  // Screen points, top-left origin, y down.
  struct Point {
    float x, y;
  };
  Point centreOf(const ViewPieceScript& pPiece) const {
    const engine::RectF r = engine::designRect(pPiece.gameObject());
    return {r.x + r.w / 2.0f, r.y + r.h / 2.0f};
  }
  Point centreOf(const std::string& pPath) const {
    const auto c = engine::designCentre(*mWorld, pPath);
    EXPECT_TRUE(c.has_value()) << pPath;
    return c ? Point{c->first, c->second} : Point{-1, -1};
  }
  // Later presses, moves and releases come from this pointer (0 the mouse, 1 on a finger).
  void usePointer(int pPointerId) { mPointerId = pPointerId; }
  void press(Point p) { input(engine::PointerPhase::Down, p); }
  void move(Point p) { input(engine::PointerPhase::Move, p); }
  void release(Point p) { input(engine::PointerPhase::Up, p); }
  void tap(const std::string& pPath) { tap(centreOf(pPath)); }
  void tap(Point p) {
    press(p);
    release(p);
  }
  void tap(const ViewPieceScript& pPiece) { tap(centreOf(pPiece)); }
  // A press at pFrom, a few moves and a release at pTo, each handled in its own frame.
  void drag(Point pFrom, Point pTo, int pSteps = 4) {
    press(pFrom);
    for (int i = 1; i <= pSteps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(pSteps);
      move({pFrom.x + (pTo.x - pFrom.x) * t, pFrom.y + (pTo.y - pFrom.y) * t});
    }
    release(pTo);
  }
  // Drags each piece that is not home onto the piece standing on its home, one drag per
  // misplaced piece, reading only where the pieces are on the screen.
  int solveByDragging() {
    int drags = 0;
    for (ViewPieceScript* piece : scene().getViewPieceUse()) {
      if (piece->checkIsPosCorrect()) continue;
      ViewPieceScript* onHome = scene().getFromColByCurrentPosID(piece->getOriginPosID());
      drag(centreOf(*piece), centreOf(*onHome));
      ++drags;
    }
    return drags;
  }

  // The texts the queued toast panel has shown, in order (read from its text every frame
  // while it runs).
  std::vector<std::string> watchQueuedToasts(float pSeconds) {
    return watchToasts("PanelToastQueue", pSeconds);
  }
  std::vector<std::string> watchToasts(const std::string& pPanel, float pSeconds) {
    std::vector<std::string> seen;
    const int count = static_cast<int>(pSeconds / kFrame + 0.5f);
    for (int i = 0; i < count; ++i) {
      if (const std::string text = toastText(pPanel);
          !text.empty() && (seen.empty() || seen.back() != text))
        seen.push_back(text);
      frames(1);
    }
    return seen;
  }
  // The text on a toast panel while it is up, else empty.
  std::string toastText(const std::string& pPanel) const {
    engine::GameObject* group = mWorld->find("/Canvas/" + pPanel + "/GroupBack");
    engine::GameObject* text = group ? group->findChild("TextToast") : nullptr;
    auto* element = text ? text->getComponent<engine::ui::Text>() : nullptr;
    return element ? element->text() : std::string();
  }
  std::string text(const std::string& pPath) const {
    engine::GameObject* object = mWorld->find(pPath);
    auto* element = object ? object->getComponent<engine::ui::Text>() : nullptr;
    return element ? element->text() : "<missing " + pPath + ">";
  }

  std::string dataFolder() const { return mFolder.path("data"); }

 private:
  static std::string catalogue() {
    return std::string(ANIMAL_SWAP_BINARY_DIR) + "/assets/dbPuzzle.db";
  }

  void input(engine::PointerPhase pKind, Point p) {
    mWorld->pushInput(engine::PointerEvent{pKind, p.x, p.y, mPointerId});
    frames(1);
  }

  void open() {
    engine::WorldConfig config;
    config.dataFolder = dataFolder();
    config.assetRoots = {std::filesystem::path(ANIMAL_SWAP_SOURCE_DIR) / "assets",
                         std::filesystem::path(ANIMAL_SWAP_BINARY_DIR) / "assets"};
    config.screenWidth = mWidth;
    config.screenHeight = mHeight;
    config.audio = &mAudio;
    mWorld = std::make_unique<engine::World>(config);
    registerGameScenes(*mWorld, {});
    Data::SingletonData& data = Data::SingletonData::getInstance();
    data.PPreferencesUser = std::make_unique<Pref::PreferencesUser>();
    data.PPreferencesGameOptions = std::make_unique<Pref::PreferencesGameOptions>();
    data.checkInitialAllPreference(false);
    data.loadAllPreference();
  }

  TempFolder mFolder;
  engine::SilentAudioDevice mAudio;
  int mWidth;
  int mHeight;
  int mPointerId = 0;
  std::unique_ptr<engine::World> mWorld;
};

}  // namespace game_test
