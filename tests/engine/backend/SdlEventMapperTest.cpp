// SDL events to engine input: bounds checks, fingers as pointers, ignored copies and repeats.
#include "engine/backend/SdlEventMapper.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Hand-built SDL_Event values go through SdlEventMapper::map, and the tests check the optional
// InputEvent that comes back. The builders fill in the fields a test varies, and pointerOf unwraps
// the pointer alternative. A mapper keeps state between calls: which finger holds which pointer
// id, and the files of a drop in progress. The order of calls therefore matters in the finger and
// drop tests, and a test starts with its own mapper for a 480 x 800 layout.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
  return e;
}

// SDL sets which to SDL_TOUCH_MOUSEID on mouse events it makes up from touches; the default 0
// stands for a real mouse.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x, e.motion.y = y, e.motion.which = which;
  return e;
}

// SDL gives finger positions as fractions of the window, so x = 0.5 means column 240 in a 480 wide
// layout.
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

// The tests pass stack arrays as file, so the string must stay the caller's and cannot be handed
// to SDL_free.
SDL_Event drop(Uint32 type, char* file = nullptr) {
  SDL_Event e{};
  e.type = type;
  e.drop.file = file;
  return e;
}

// The pointer event inside a mapped event; null for none or another kind.
const PointerEvent* pointerOf(const std::optional<InputEvent>& e) {
  // The result points into the optional, so callers keep the mapped event in a named variable for
  // as long as they read it.
  return e ? std::get_if<PointerEvent>(&*e) : nullptr;
}

// Valid positions are 0 to 479 across and 0 to 799 down. A press outside gives nothing, but moves
// and releases are clamped, since a press begun inside must still get its end: (600, -40) becomes
// (479, 0) and (-3, 900) becomes (0, 799).
TEST(SdlEventMapperTest, MouseIsBoundsChecked) {
  SdlEventMapper mapper(480, 800);
  struct Case {
    const char* name;
    SDL_Event event;
    std::optional<PointerPhase> kind;
    float x, y;
  } cases[] = {
      {"press inside", mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), PointerPhase::Down, 10, 20},
      {"press in a bar is dropped", mouseButton(SDL_MOUSEBUTTONDOWN, -5, 20), std::nullopt, 0, 0},
      {"press below the layout", mouseButton(SDL_MOUSEBUTTONDOWN, 10, 800), std::nullopt, 0, 0},
      {"move outside is held at the edge", mouseMotion(600, -40), PointerPhase::Move, 479, 0},
      {"release outside is held at the edge", mouseButton(SDL_MOUSEBUTTONUP, -3, 900),
       PointerPhase::Up, 0, 799},
      {"right button ignored", mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT),
       std::nullopt, 0, 0},
      {"mouse copy of a touch ignored",
       mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), std::nullopt,
       0, 0},
      {"motion copy of a touch ignored", mouseMotion(10, 20, SDL_TOUCH_MOUSEID), std::nullopt, 0,
       0},
  };
  for (const Case& c : cases) {
    const auto mapped = mapper.map(c.event);
    const PointerEvent* e = pointerOf(mapped);
    // pointerOf gives null both for no event and for one of another kind, so presence is compared
    // first and the kind afterwards.
    ASSERT_EQ(mapped.has_value(), c.kind.has_value()) << c.name;
    if (!mapped) continue;
    ASSERT_TRUE(e) << c.name;
    EXPECT_EQ(e->phase, *c.kind) << c.name;
    EXPECT_EQ(e->x, c.x) << c.name;
    EXPECT_EQ(e->y, c.y) << c.name;
    // The mouse is pointer 0 and fingers count from 1, so the two cannot be confused.
    EXPECT_EQ(e->pointerId, 0) << c.name;
  }
}

TEST(SdlEventMapperTest, FingersActAsPointersWithTheirOwnIds) {
  SdlEventMapper mapper(480, 800);
  const auto aMapped = mapper.map(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
  const auto bMapped = mapper.map(finger(SDL_FINGERDOWN, 91, 0.1f, 0.1f));
  const PointerEvent* a = pointerOf(aMapped);
  const PointerEvent* b = pointerOf(bMapped);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->phase, PointerPhase::Down);
  EXPECT_EQ(a->x, 240.0f);
  EXPECT_EQ(a->y, 200.0f);
  EXPECT_EQ(a->pointerId, 1);
  EXPECT_EQ(b->pointerId, 2);
  const auto movedMapped = mapper.map(finger(SDL_FINGERMOTION, 77, 1.0f, 0.5f));
  const PointerEvent* moved = pointerOf(movedMapped);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->pointerId, 1);
  // 1.0 * 480 is 480, one past the last column, so it is held at 479.
  EXPECT_EQ(moved->x, 479.0f);
  // Lifting finger 77 still reports id 1 and then frees it. Finger 91 keeps id 2, which is why
  // finger 5 gets 1 next.
  const auto upMapped = mapper.map(finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
  const PointerEvent* up = pointerOf(upMapped);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->phase, PointerPhase::Up);
  EXPECT_EQ(up->pointerId, 1);
  // a finger that lands later takes the freed id; a finger never pressed yields nothing
  EXPECT_EQ(pointerOf(mapper.map(finger(SDL_FINGERDOWN, 5, 0.2f, 0.2f)))->pointerId, 1);
  EXPECT_FALSE(mapper.map(finger(SDL_FINGERMOTION, 1234, 0.2f, 0.2f)));
  EXPECT_FALSE(mapper.map(finger(SDL_FINGERUP, 1234, 0.2f, 0.2f)));
}

TEST(SdlEventMapperTest, KeysBecomeEngineKeysWithoutRepeatsTextAndQuit) {
  SdlEventMapper mapper(480, 800);
  // Both ends of the letter, digit and function key ranges are listed, so a range mapped with a
  // wrong offset or a short end shows up.
  struct Case {
    SDL_Keycode sym;
    Key key;
  } cases[] = {{SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::KeypadEnter},
               {SDLK_a, Key::A},           {SDLK_z, Key::Z},
               {SDLK_0, Key::Num0},        {SDLK_9, Key::Num9},
               {SDLK_F1, Key::F1},         {SDLK_F12, Key::F12},
               {SDLK_ESCAPE, Key::Escape}, {SDLK_LSHIFT, Key::LeftShift},
               {SDLK_DOWN, Key::Down},     {SDLK_TAB, Key::Tab}};
  for (const Case& c : cases) {
    const auto down = mapper.map(key(SDL_KEYDOWN, c.sym));
    // The alternative is asserted first because std::get throws when the variant holds another
    // type.
    ASSERT_TRUE(down && std::holds_alternative<KeyEvent>(*down)) << keyName(c.key);
    EXPECT_EQ(std::get<KeyEvent>(*down).key, c.key);
    EXPECT_TRUE(std::get<KeyEvent>(*down).down);
  }
  const auto up = mapper.map(key(SDL_KEYUP, SDLK_a));
  ASSERT_TRUE(up);
  EXPECT_FALSE(std::get<KeyEvent>(*up).down);
  EXPECT_FALSE(mapper.map(key(SDL_KEYDOWN, SDLK_RETURN, 1))) << "repeats are dropped";
  EXPECT_FALSE(mapper.map(key(SDL_KEYDOWN, SDLK_PRINTSCREEN))) << "keys the engine does not name";
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "ü", sizeof(text.text.text));
  const auto typed = mapper.map(text);
  ASSERT_TRUE(typed && std::holds_alternative<TextEvent>(*typed));
  EXPECT_EQ(std::get<TextEvent>(*typed).utf8, "ü");
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  const auto closed = mapper.map(quit);
  EXPECT_TRUE(closed && std::holds_alternative<QuitEvent>(*closed));
}

// Files are gathered from DROPFILE on and handed over together at DROPCOMPLETE, in order of
// arrival; dragged text between them is left out.
TEST(SdlEventMapperTest, ADropOfSeveralFilesIsOneEventWithEveryPath) {
  SdlEventMapper mapper(480, 800);
  char cat[] = "/home/p/cat.jpg", notes[] = "some dragged text", rex[] = "/home/p/r e x.png";
  EXPECT_FALSE(mapper.map(drop(SDL_DROPBEGIN)));
  EXPECT_FALSE(mapper.map(drop(SDL_DROPFILE, cat))) << "nothing is sent before the drop completes";
  EXPECT_FALSE(mapper.map(drop(SDL_DROPTEXT, notes)));
  EXPECT_FALSE(mapper.map(drop(SDL_DROPFILE, rex)));
  const auto done = mapper.map(drop(SDL_DROPCOMPLETE));
  ASSERT_TRUE(done && std::holds_alternative<FileDropEvent>(*done));
  EXPECT_EQ(std::get<FileDropEvent>(*done).paths,
            (std::vector<std::string>{"/home/p/cat.jpg", "/home/p/r e x.png"}));

  // Using the same mapper again also shows that the first drop's paths were cleared: leftovers
  // would turn this text drop into a file event.
  EXPECT_FALSE(mapper.map(drop(SDL_DROPBEGIN)));
  EXPECT_FALSE(mapper.map(drop(SDL_DROPTEXT, notes)));
  EXPECT_FALSE(mapper.map(drop(SDL_DROPCOMPLETE))) << "a drop of text alone is no file drop";

  // a platform that sends files without a DROPBEGIN still gets them, and only once
  EXPECT_FALSE(mapper.map(drop(SDL_DROPFILE, cat)));
  const auto lone = mapper.map(drop(SDL_DROPCOMPLETE));
  ASSERT_TRUE(lone && std::holds_alternative<FileDropEvent>(*lone));
  EXPECT_EQ(std::get<FileDropEvent>(*lone).paths, std::vector<std::string>{"/home/p/cat.jpg"});
  // The path was handed over by the completion before, so a second one has nothing to report.
  EXPECT_FALSE(mapper.map(drop(SDL_DROPCOMPLETE)));
}

}  // namespace
}  // namespace engine
