// The game played with the keyboard alone and with a gamepad alone, from a fresh data folder:
// the menu, the map, a set, a puzzle solved by picking a piece and swapping it onto the one
// on its home, and back to the map. The gamepad is SDL's virtual one, so its presses go
// through the game controller API and the gamepad mapping as a real pad's do; it is also
// unplugged and plugged in again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/SdlGamepads.h"
#include "engine/script/SceneProbe.h"
#include "game/data/SingletonData.h"
#include "game/enum/EnumCategory.h"
#include "game/scene/SceneGameScript.h"
#include "game/scene/SceneMapScript.h"
#include "game/support/GameWorld.h"
#include "game/view/ViewPieceScript.h"
#include "toolkit/focus/UFocusNavigator.h"

namespace Assets::Scripts::AView {
namespace {

using engine::GameObject;
using UUtility::UFocusNavigator;

enum class Action { Up, Down, Left, Right, Press, Back };

// A player's hands: presses one control at a time, then lets the game run a few frames.
class Controls {
 public:
  virtual ~Controls() = default;
  virtual void press(game_test::GameWorld& pGame, Action pAction) = 0;
};

class Keyboard : public Controls {
 public:
  void press(game_test::GameWorld& pGame, Action pAction) override {
    using engine::Key;
    static constexpr Key kKeys[] = {Key::Up,    Key::Down,   Key::Left,
                                    Key::Right, Key::Return, Key::Escape};
    const Key key = kKeys[static_cast<int>(pAction)];
    pGame.world().pushInput(engine::KeyEvent{key, true});
    pGame.frames(1);
    pGame.world().pushInput(engine::KeyEvent{key, false});
    pGame.frames(3);
  }
};

class VirtualGamepad : public Controls {
 public:
  VirtualGamepad() { plugIn(); }
  ~VirtualGamepad() override { unplug(); }

  void plugIn() {
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    mIndex = index;
    mJoystick = SDL_JoystickOpen(index);
    ASSERT_NE(mJoystick, nullptr) << SDL_GetError();
  }
  void unplug() {
    if (!mJoystick) return;
    SDL_JoystickClose(mJoystick);
    SDL_JoystickDetachVirtual(mIndex);
    mJoystick = nullptr;
  }
  // What SDL reports goes through the gamepad mapping into the game's input.
  void pump(game_test::GameWorld& pGame) {
    SDL_PumpEvents();
    SDL_Event event;
    std::vector<engine::InputEvent> events;
    while (SDL_PollEvent(&event)) mGamepads.handle(event, events);
    for (engine::InputEvent& e : events) pGame.world().pushInput(std::move(e));
  }
  void press(game_test::GameWorld& pGame, Action pAction) override {
    if (pAction == Action::Left || pAction == Action::Up) {
      // the left stick for two directions, the d-pad for the rest
      const int axis =
          pAction == Action::Left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY;
      SDL_JoystickSetVirtualAxis(mJoystick, axis, -32000);
      pump(pGame);
      pGame.frames(1);
      SDL_JoystickSetVirtualAxis(mJoystick, axis, 0);
    } else {
      static constexpr SDL_GameControllerButton kButtons[] = {
          SDL_CONTROLLER_BUTTON_DPAD_UP,   SDL_CONTROLLER_BUTTON_DPAD_DOWN,
          SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
          SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B};
      const SDL_GameControllerButton button = kButtons[static_cast<int>(pAction)];
      SDL_JoystickSetVirtualButton(mJoystick, button, 1);
      pump(pGame);
      pGame.frames(1);
      SDL_JoystickSetVirtualButton(mJoystick, button, 0);
    }
    pump(pGame);
    pGame.frames(3);
  }
  engine::SdlGamepads& gamepads() { return mGamepads; }

 private:
  engine::SdlGamepads mGamepads;  // started before the virtual pad is attached
  int mIndex = -1;
  SDL_Joystick* mJoystick = nullptr;
};

engine::Vec2 centreOf(const GameObject& pObject) {
  const engine::RectF r = engine::designRect(pObject);
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// Moves the focus onto the object at pPath the way a player would: towards it, along the
// longer way first, the other way when that way has nothing.
void steerTo(game_test::GameWorld& pGame, Controls& pControls, const std::string& pPath) {
  GameObject* target = pGame.object(pPath);
  ASSERT_NE(target, nullptr) << pPath;
  UFocusNavigator& focus = *UFocusNavigator::getInstance();
  for (int step = 0; step < 40; ++step) {
    GameObject* at = focus.focused();
    if (at == target) return;
    if (!at) {
      pControls.press(pGame, Action::Down);
      continue;
    }
    const engine::Vec2 from = centreOf(*at), to = centreOf(*target);
    const float dx = to.x - from.x, dy = to.y - from.y;
    const Action across = dx < 0 ? Action::Left : Action::Right;
    const Action along = dy < 0 ? Action::Up : Action::Down;
    const bool wide = std::abs(dx) >= std::abs(dy);
    pControls.press(pGame, wide ? across : along);
    if (focus.focused() == at) pControls.press(pGame, wide ? along : across);
  }
  FAIL() << "the focus never reached " << pPath;
}

// The control a press at the centre of the object at pPath reaches (the set's marker lies
// over the thumbnail of the next level).
std::string controlUnder(game_test::GameWorld& pGame, const std::string& pPath) {
  const engine::Vec2 at = centreOf(*pGame.object(pPath));
  for (GameObject* o : UFocusNavigator::getInstance()->focusables()) {
    const engine::RectF r = engine::designRect(*o);
    if (at.x >= r.x && at.x < r.x + r.w && at.y >= r.y && at.y < r.y + r.h) {
      std::string path;
      for (const GameObject* up = o; up; up = up->parent()) path = "/" + up->name() + path;
      return path;
    }
  }
  return "<nothing under " + pPath + ">";
}

SceneGameScript& puzzle(game_test::GameWorld& pGame) {
  return *pGame.object("/SceneGameObject")->getComponent<SceneGameScript>();
}

std::string piecePath(const ViewPieceScript& pPiece) {
  return "/Canvas/" + std::string(SceneGameScript::kGroupImageName) + "/" +
         pPiece.gameObject().name();
}

void playFromTheMenuToAClearedPuzzleAndBack(game_test::GameWorld& pGame, Controls& pControls) {
  pGame.world().createObject("FocusNavigator").addComponent<UFocusNavigator>();
  pGame.load("SceneMenu");
  steerTo(pGame, pControls, "/Canvas/ButtonPlay");
  pControls.press(pGame, Action::Press);
  ASSERT_TRUE(pGame.onScene(SceneMapScript::kObjectName));
  steerTo(pGame, pControls, "/Canvas/Button (0)");
  pControls.press(pGame, Action::Press);
  ASSERT_TRUE(pGame.onScene("SceneMapDetailObject"));
  steerTo(pGame, pControls, controlUnder(pGame, "/Canvas/ViewNewest"));
  pControls.press(pGame, Action::Press);
  ASSERT_TRUE(pGame.onScene("SceneGameObject"));
  pGame.wait(1.0f);

  int swaps = 0;
  for (ViewPieceScript* piece : puzzle(pGame).getViewPieceUse()) {
    if (piece->checkIsPosCorrect()) continue;
    const ViewPieceScript* onHome = puzzle(pGame).getFromColByCurrentPosID(piece->getOriginPosID());
    steerTo(pGame, pControls, piecePath(*piece));
    pControls.press(pGame, Action::Press);
    ASSERT_EQ(UFocusNavigator::getInstance()->picked(), &piece->gameObject());
    steerTo(pGame, pControls, piecePath(*onHome));
    pControls.press(pGame, Action::Press);
    pGame.wait(0.5f);
    ASSERT_TRUE(piece->checkIsPosCorrect()) << "the swap put the picked piece home";
    ++swaps;
  }
  EXPECT_GT(swaps, 0);
  EXPECT_TRUE(puzzle(pGame).checkIsAllCorrect());
  const auto cute = static_cast<int32_t>(Enum::EnumCategory::Cute);
  EXPECT_EQ(Data::SingletonData::getInstance().PPreferencesUser->getMaxLevelNo(cute), 1);

  pGame.wait(2.0f);
  pControls.press(pGame, Action::Back);
  ASSERT_TRUE(pGame.onScene("SceneMapDetailObject"));
  pControls.press(pGame, Action::Back);
  EXPECT_TRUE(pGame.onScene(SceneMapScript::kObjectName));
}

TEST(ControlsPlay, TheKeyboardAlonePlaysFromTheMenuToAClearedPuzzleAndBackToTheMap) {
  game_test::GameWorld game;
  Keyboard keyboard;
  playFromTheMenuToAClearedPuzzleAndBack(game, keyboard);
}

TEST(ControlsPlay, AGamepadAlonePlaysFromTheMenuToAClearedPuzzleAndBackToTheMap) {
  game_test::GameWorld game;
  VirtualGamepad pad;
  pad.pump(game);
  ASSERT_EQ(pad.gamepads().connected(), 1u) << "the pad was found as a game controller";
  playFromTheMenuToAClearedPuzzleAndBack(game, pad);
}

TEST(ControlsPlay, AGamepadPluggedInAgainWorksAgain) {
  game_test::GameWorld game;
  VirtualGamepad pad;
  game.world().createObject("FocusNavigator").addComponent<UFocusNavigator>();
  game.load("SceneMenu");
  pad.pump(game);
  pad.unplug();
  pad.pump(game);
  EXPECT_EQ(pad.gamepads().connected(), 0u);
  pad.plugIn();
  pad.pump(game);
  EXPECT_EQ(pad.gamepads().connected(), 1u);
  steerTo(game, pad, "/Canvas/ButtonPlay");
  pad.press(game, Action::Press);
  EXPECT_TRUE(game.onScene(SceneMapScript::kObjectName));
}

}  // namespace
}  // namespace Assets::Scripts::AView
