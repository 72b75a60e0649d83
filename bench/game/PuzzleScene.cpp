// The puzzle scene's costs: from the scene load to its first frame with a 480 x 640 picture
// cut into 20 pieces and shuffled (the picture already decoded, and decoded cold), stepped
// only and drawn with SDL's software renderer; and the CPU of one frame while a piece is
// dragged, lifted over its shadow with the target cell glowing and the borders drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/backend/FontSet.h"
#include "engine/backend/SoftwareFrame.h"
#include "engine/world/World.h"
#include "game/data/SceneParameter.h"
#include "game/data/SingletonData.h"
#include "game/scene/GameScenes.h"
#include "game/scene/SceneGameScript.h"
#include "game/view/ViewBoardLookScript.h"
#include "game/view/ViewPieceScript.h"
#include "library/math/CRandomUtil.h"

namespace {

using namespace Assets::Scripts::AView;

constexpr const char* kAssets = ANIMAL_SWAP_SOURCE_DIR "/assets";
constexpr const char* kPicture = "gfx/Cute/Hamster";
constexpr float kFrame = 1.0f / 30.0f;

// A 4 x 5 puzzle chosen as the category detail scene leaves it.
void choosePuzzle() {
  auto category = std::make_shared<Sqlite::dbPuzzle::TblCategoryData>();
  category->_id = 5;
  category->FolderPath = "gfx/Cute/";
  category->EngName = "Cute";
  auto puzzle = std::make_shared<Sqlite::dbPuzzle::TblPuzzleData>();
  puzzle->ImagePath = "Hamster.jpg";
  puzzle->Mode = 45;
  puzzle->LevelNo = 10;
  puzzle->HintTimes = 5;
  puzzle->initialEnums();
  auto col = std::make_shared<Sqlite::dbPuzzle::TblPuzzleCol>();
  col->add(puzzle);
  Data::SceneParameter& chosen = Data::SceneParameter::getInstance();
  chosen.PEnumCategory_Selected = Enum::EnumCategory::Cute;
  chosen.P_TblCategoryData_Selected = category;
  chosen.P_TblPuzzleCol = col;
  chosen.P_TblPuzzleData_Selected = puzzle;
}

struct Game {
  Game() {
    engine::WorldConfig config;
    config.dataFolder = std::filesystem::temp_directory_path() / "animal-swap-bench";
    config.storeFileName.clear();  // preferences in memory
    config.assetRoots = {kAssets};
    config.audio = &audio;
    world = std::make_unique<engine::World>(config);
    registerGameScenes(*world, {});
    Assets::Scripts::CUtility::CRandomUtil::setSeed(1);  // the same shuffle on every run
    Data::SingletonData::getInstance().loadAllPreference();
    choosePuzzle();
  }
  void openScene() {
    world->loadScene(SceneGameScript::kSceneName);
    world->frame(kFrame);  // builds and wakes the scene, then its first frame: cut, shuffle
  }
  engine::SilentAudioDevice audio;
  std::unique_ptr<engine::World> world;
};

std::shared_ptr<engine::FontSet> fonts() {
  return std::make_shared<engine::FontSet>(engine::defaultFontPaths({kAssets}));
}

void BM_SceneGameFirstFrame(benchmark::State& state) {
  const bool draw = state.range(0) != 0;
  Game game;
  // The puzzle picture decoded before and held, as the target says; the scene's own art is
  // decoded again by every load, as after any scene change.
  const auto picture = game.world->resources().loadTexture(kPicture);
  engine::SoftwareFrame frame(480, 800, fonts());
  for (auto _ : state) {
    game.openScene();
    if (draw) frame.draw(game.world->drawList());
    benchmark::DoNotOptimize(game.world->drawList());
    benchmark::DoNotOptimize(picture);
  }
  state.SetLabel(draw ? "scene built, cut into 20, shuffled, first frame drawn in software"
                      : "scene built, cut into 20, shuffled, first frame stepped");
}
BENCHMARK(BM_SceneGameFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SceneGameFirstFrameDecodingThePicture(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    game.openScene();  // nothing holds the pictures between two loads
    benchmark::DoNotOptimize(game.world->drawList());
  }
  state.SetLabel("as above, stepped, the puzzle picture decoded too");
}
BENCHMARK(BM_SceneGameFirstFrameDecodingThePicture)->Unit(benchmark::kMillisecond);

// Arg 0: stepped only; 1: drawn too; 2: drawn with the board's look switched off (no
// borders, lift, shadow or glow), the baseline of 1 in the same run.
void BM_DragFrame(benchmark::State& state) {
  const bool draw = state.range(0) != 0;
  const bool plain = state.range(0) == 2;
  Game game;
  game.openScene();
  game.world->frame(kFrame);
  engine::SoftwareFrame frame(480, 800, fonts());
  // Press the middle of the board and keep moving in a circle-free zigzag over it.
  game.world->pushInput(engine::PointerEvent{engine::PointerPhase::Down, 240, 400});
  game.world->frame(kFrame);
  game.world->pushInput(engine::PointerEvent{engine::PointerPhase::Move, 300, 300});
  game.world->frame(kFrame);
  engine::GameObject& board = *game.world->find("/Canvas/GroupImage");
  for (const char* shown : {ViewBoardLookScript::kShadowName, ViewBoardLookScript::kTargetCellName}) {
    if (!board.findChild(shown)) return state.SkipWithError("the drag shows no lift or glow");
  }
  if (plain) {
    board.getComponent<ViewBoardLookScript>()->setEnabled(false);
    for (std::size_t i = 0; i < board.childCount(); ++i) {
      engine::GameObject& child = *board.child(i);
      child.transform().setLocalScale({1.0f, 1.0f, 1.0f});
      if (!child.getComponent<ViewPieceScript>()) child.setActive(false);
      if (engine::GameObject* border = child.findChild(ViewBoardLookScript::kBorderName))
        border->setActive(false);
    }
  }
  int step = 0;
  for (auto _ : state) {
    const float x = 120.0f + static_cast<float>(step % 240);
    const float y = 200.0f + static_cast<float>((step * 7) % 400);
    ++step;
    game.world->pushInput(engine::PointerEvent{engine::PointerPhase::Move, x, y});
    const engine::DrawList& list = game.world->frame(kFrame);
    if (draw) frame.draw(list);
    benchmark::DoNotOptimize(list);
  }
  state.SetLabel(plain  ? "as 1, without borders, lift, shadow and target glow"
                 : draw ? "one pointer move, frame stepped and drawn in software"
                        : "one pointer move, frame stepped (raycast, drag handler, draw list)");
}
BENCHMARK(BM_DragFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
