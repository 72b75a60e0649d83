// SDL events to engine input: bounds checks, fingers as pointers, ignored copies and repeats.
#include "engine/backend/SdlEventMapper.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x, e.motion.y = y, e.motion.which = which;
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym, e.key.repeat = repeat;
  return e;
}

TEST(SdlEventMapperTest, MouseIsBoundsChecked) {
  SdlEventMapper mapper(480, 800);
  struct Case {
    const char* name;
    SDL_Event event;
    std::optional<InputKind> kind;
    float x, y;
  } cases[] = {
      {"press inside", mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), InputKind::PointerDown, 10, 20},
      {"press in a bar is dropped", mouseButton(SDL_MOUSEBUTTONDOWN, -5, 20), std::nullopt, 0, 0},
      {"press below the layout", mouseButton(SDL_MOUSEBUTTONDOWN, 10, 800), std::nullopt, 0, 0},
      {"move outside is held at the edge", mouseMotion(600, -40), InputKind::PointerMove, 479, 0},
      {"release outside is held at the edge", mouseButton(SDL_MOUSEBUTTONUP, -3, 900),
       InputKind::PointerUp, 0, 799},
      {"right button ignored", mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT),
       std::nullopt, 0, 0},
      {"mouse copy of a touch ignored",
       mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), std::nullopt,
       0, 0},
      {"motion copy of a touch ignored", mouseMotion(10, 20, SDL_TOUCH_MOUSEID), std::nullopt, 0,
       0},
  };
  for (const Case& c : cases) {
    const auto e = mapper.map(c.event);
    ASSERT_EQ(e.has_value(), c.kind.has_value()) << c.name;
    if (!e) continue;
    EXPECT_EQ(e->kind, *c.kind) << c.name;
    EXPECT_EQ(e->x, c.x) << c.name;
    EXPECT_EQ(e->y, c.y) << c.name;
    EXPECT_EQ(e->pointerId, 0) << c.name;
  }
}

TEST(SdlEventMapperTest, FingersActAsPointersWithTheirOwnIds) {
  SdlEventMapper mapper(480, 800);
  const auto a = mapper.map(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
  const auto b = mapper.map(finger(SDL_FINGERDOWN, 91, 0.1f, 0.1f));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->kind, InputKind::PointerDown);
  EXPECT_EQ(a->x, 240.0f);
  EXPECT_EQ(a->y, 200.0f);
  EXPECT_EQ(a->pointerId, 1);
  EXPECT_EQ(b->pointerId, 2);
  const auto moved = mapper.map(finger(SDL_FINGERMOTION, 77, 1.0f, 0.5f));
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->pointerId, 1);
  EXPECT_EQ(moved->x, 479.0f);
  const auto up = mapper.map(finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
  ASSERT_TRUE(up);
  EXPECT_EQ(up->kind, InputKind::PointerUp);
  EXPECT_EQ(up->pointerId, 1);
  // a finger that lands later takes the freed id; a finger never pressed yields nothing
  EXPECT_EQ(mapper.map(finger(SDL_FINGERDOWN, 5, 0.2f, 0.2f))->pointerId, 1);
  EXPECT_FALSE(mapper.map(finger(SDL_FINGERMOTION, 1234, 0.2f, 0.2f)));
  EXPECT_FALSE(mapper.map(finger(SDL_FINGERUP, 1234, 0.2f, 0.2f)));
}

TEST(SdlEventMapperTest, KeysByNameWithoutRepeatsAndQuit) {
  SdlEventMapper mapper(480, 800);
  const auto down = mapper.map(key(SDL_KEYDOWN, SDLK_RETURN));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->kind, InputKind::KeyDown);
  EXPECT_EQ(down->key, "Return");
  EXPECT_EQ(mapper.map(key(SDL_KEYUP, SDLK_a))->key, "A");
  EXPECT_EQ(mapper.map(key(SDL_KEYDOWN, SDLK_ESCAPE))->key, "Escape");
  EXPECT_FALSE(mapper.map(key(SDL_KEYDOWN, SDLK_RETURN, 1)));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(mapper.map(quit)->kind, InputKind::Quit);
}

}  // namespace
}  // namespace engine
