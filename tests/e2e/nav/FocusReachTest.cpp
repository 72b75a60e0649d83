// Every control a pointer can press, on every screen the game shows, is on the focus ring:
// the screen is probed with presses on a fine grid, each hit followed up to the object that
// would take the press, and the set of those is compared with what Tab walks through.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/input/PointerHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Raycaster.h"
#include "game/pack/PackCatalogue.h"
#include "game/support/GameWorld.h"
#include "game/support/PlainPhoto.h"
#include "toolkit/focus/UFocusNavigator.h"

namespace Assets::Scripts::AView {
namespace {

using engine::GameObject;
using UUtility::UFocusNavigator;

constexpr int kProbeStep = 4;  // design pixels; the smallest control is far larger

bool takesPointerPresses(const GameObject& o) {
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    const engine::Component* c = o.componentAt(i);
    const auto* handler = dynamic_cast<const engine::PointerHandler*>(c);
    if (!handler || !c->isActiveAndEnabled()) continue;
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(c);
        button && !button->interactable())
      continue;
    for (auto type : {engine::PointerEventType::Down, engine::PointerEventType::Up,
                      engine::PointerEventType::Click, engine::PointerEventType::BeginDrag})
      if (handler->handlesPointer(type)) return true;
  }
  return false;
}

// The objects a press somewhere on the screen would reach.
std::set<GameObject*> pressableByPointer(engine::World& world) {
  std::set<GameObject*> out;
  for (int y = kProbeStep / 2; y < world.screen().height(); y += kProbeStep) {
    for (int x = kProbeStep / 2; x < world.screen().width(); x += kProbeStep) {
      const engine::Vec2 screen{static_cast<float>(x),
                                static_cast<float>(world.screen().height() - y)};
      for (GameObject* o = engine::ui::raycastTop(world, screen); o; o = o->parent()) {
        if (takesPointerPresses(*o)) {
          out.insert(o);
          break;
        }
      }
    }
  }
  return out;
}

std::set<GameObject*> onTheFocusRing(game_test::GameWorld& game) {
  std::set<GameObject*> out;
  UFocusNavigator& focus = *UFocusNavigator::getInstance();
  focus.setFocused(nullptr);
  for (int i = 0; i < 200; ++i) {
    focus.next();
    if (!focus.focused() || !out.insert(focus.focused()).second) break;
  }
  game.frames(1);
  return out;
}

std::string pathOf(const GameObject* o) {
  std::string path;
  for (; o; o = o->parent()) path = "/" + o->name() + path;
  return path;
}

// A screen: a scene loaded (with that many photos in "My photos"), then the taps that open
// what it shows.
struct Screen {
  const char* mName;
  const char* mScene;
  std::vector<std::string> mTaps;
  int mPhotos = 0;
};

// pCount photos added to "My photos" of the game's installed catalogue.
void addPhotos(game_test::GameWorld& pGame, int pCount) {
  const std::filesystem::path photo = pGame.dataFolder().parent_path() / "photo.png";
  game_test::writePlainPhoto(photo);
  std::string error;
  pGame.load("SceneMenu");  // installs the catalogue
  const std::vector<std::filesystem::path> photos(static_cast<std::size_t>(pCount), photo);
  ASSERT_EQ(PackCatalogue(pGame.installed(), pGame.dataFolder())
                .add(Enum::EnumCategory::MyPhotos, std::nullopt, photos, error)
                .size(),
            photos.size())
      << error;
}

TEST(FocusReach, EveryPressableControlOfEveryScreenIsOnTheRing) {
  const std::string play = "/Canvas/ButtonPlay", cute = "/Canvas/Button (0)";
  const std::string newest = "/Canvas/ViewNewest", photos = "/Canvas/Button (6)";
  const Screen screens[] = {
      {"menu", "SceneMenu", {}},
      {"how-to", "SceneMenu", {"/Canvas/ButtonHowTo"}},
      {"map", "SceneMenu", {play}},
      {"map with a lock message", "SceneMenu", {play, "/Canvas/Button (2)"}},
      {"set", "SceneMenu", {play, cute}},
      {"puzzle", "SceneMenu", {play, cute, newest}},
      {"puzzle's introduction", "SceneMenu", {play, cute, newest, "/Canvas/ButtonIntroduction"}},
      {"ending", "SceneEnding", {}},
      {"photos set, empty", "SceneMenu", {play, photos}},
      {"photos set, in pages",
       "SceneMenu",
       {play, photos, "/Canvas/GroupPages/ButtonPageNext"},
       20},
      {"grown-ups' corner", "SceneGrownUps", {}},
      {"grown-ups' reset question", "SceneGrownUps", {"/Canvas/ButtonReset"}},
      {"grown-ups' photo list, in pages", "SceneMyPhotos", {}, 20},
      {"grown-ups' question before a removal",
       "SceneMyPhotos",
       {"/Canvas/GroupPhotos/Photo (1)"},
       1},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.mName);
    game_test::GameWorld game;
    game.world().createObject("FocusNavigator").addComponent<UFocusNavigator>();
    if (screen.mPhotos > 0) addPhotos(game, screen.mPhotos);
    game.load(screen.mScene);
    for (const std::string& path : screen.mTaps) game.tap(path);
    game.wait(1.0f);
    const std::set<GameObject*> pressable = pressableByPointer(game.world());
    EXPECT_FALSE(pressable.empty());
    const std::set<GameObject*> ring = onTheFocusRing(game);
    for (GameObject* o : pressable)
      EXPECT_TRUE(ring.contains(o)) << pathOf(o) << " takes presses but not the focus";
    for (GameObject* o : ring)
      EXPECT_TRUE(pressable.contains(o)) << pathOf(o) << " takes the focus but no press";
  }
}

}  // namespace
}  // namespace Assets::Scripts::AView
