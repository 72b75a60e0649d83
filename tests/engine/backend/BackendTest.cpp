// Both backends on SDL's dummy video driver: the window and its letterbox, events through
// SDL's queue, and saved frames that are the same PNG bytes whichever backend drew them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/backend/FontSet.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/SdlAudioDevice.h"
#include "engine/backend/SdlBackend.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Opened as binary so the PNG bytes are compared exactly. A file that cannot be opened gives an
// empty string, not an error.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// An audio device that plays nothing, for the headless backend under test.
class NoAudio : public AudioDevice {
 public:
  // 0 is what a device returns when no voice was started.
  int play(const std::string&, bool, float) override { return 0; }
  void stop(int) override {}
  bool isPlaying(int) const override { return false; }
  void setVolume(int, float) override {}
};

// The order of the items matters: a test below changes the text through `items[1]` and would throw
// if a rectangle stood there.
DrawList sampleFrame() {
  DrawList list;
  list.clear = {0.2f, 0.4f, 0.6f, 1};
  list.items.reserve(2);
  list.items.push_back(DrawRect{{40, 40, 200, 100}, 10, {1, 0.5f, 0, 0.8f}});
  // Latin and Han characters in one string, so both scripts' glyphs go through the font set.
  list.items.push_back(
      DrawText{"Animal Swap 動物", {0, 300, 480, 60}, 32, TextAlign::MiddleCenter, {}});
  return list;
}

class BackendTest : public ::testing::Test {
 protected:
  std::shared_ptr<FontSet> fonts =
      std::make_shared<FontSet>(defaultFontPaths({ANIMAL_SWAP_SOURCE_DIR "/assets"}));
  // The process id keeps test processes that run at the same time from removing each other's
  // files.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("animal-swap-backend-" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(BackendTest, WindowIsTitledAndLetterboxesPointerInput) {
  SdlBackend backend(fonts);
  ASSERT_TRUE(backend.open({}));
  ASSERT_NE(backend.window(), nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(backend.window()), "Animal Swap");
  EXPECT_TRUE(SDL_GetWindowFlags(backend.window()) & SDL_WINDOW_RESIZABLE);
  // The layout is 480 wide and 800 high, so the height holds the scale at 1 and (960 - 480) / 2 =
  // 240 px are left over on each side.
  SDL_SetWindowSize(backend.window(), 960, 800);  // bars of 240 px left and right
  std::vector<InputEvent> events;
  // Takes in the resize and what opening the window queued before the frame is drawn; the list is
  // emptied afterwards so that only the presses are counted.
  backend.pollEvents(events);
  backend.render(sampleFrame());
  events.clear();
  // 100 lies in the left bar, which ends at 240; 480 is inside the picture and becomes 480 - 240 =
  // 240 in the layout.
  for (int x : {100, 480}) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.windowID = SDL_GetWindowID(backend.window());
    e.button.x = x;
    e.button.y = 400;
    SDL_PushEvent(&e);
  }
  backend.pollEvents(events);
  ASSERT_EQ(events.size(), 1u);  // the press in the left bar is dropped
  const auto& press = std::get<PointerEvent>(events[0]);
  EXPECT_EQ(press.phase, PointerPhase::Down);
  EXPECT_EQ(press.x, 240.0f);
  EXPECT_EQ(press.y, 400.0f);
  // a finger at 5/8 of the window's width is at 600 of 960 px: 360 in the layout
  SDL_Event touch{};
  touch.type = SDL_FINGERDOWN;
  touch.tfinger.windowID = SDL_GetWindowID(backend.window());
  // SDL's finger id is 3 but the event below carries pointer 1, so the game's pointer ids are not
  // SDL's own.
  touch.tfinger.fingerId = 3;
  touch.tfinger.x = 0.625f;
  // SDL gives touches as fractions of the window: 0.25 of 800 px is 200, and no bar is taken off
  // as the picture fills the height.
  touch.tfinger.y = 0.25f;
  SDL_PushEvent(&touch);
  events.clear();
  backend.pollEvents(events);
  ASSERT_EQ(events.size(), 1u);
  const auto& fingerDown = std::get<PointerEvent>(events[0]);
  EXPECT_NEAR(fingerDown.x, 360.0f, 0.5f);
  EXPECT_NEAR(fingerDown.y, 200.0f, 0.5f);
  EXPECT_EQ(fingerDown.pointerId, 1);
}

TEST_F(BackendTest, F11AndAltEnterToggleTheFullScreenAndStayFromTheGame) {
  SdlBackend backend(fonts);
  ASSERT_TRUE(backend.open({}));
  const auto full = [&] {
    // The desktop flag in SDL 2 includes the plain full-screen bit, so this holds for either kind
    // of full screen.
    return (SDL_GetWindowFlags(backend.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  };
  // Sends one key press through SDL's queue and returns what the game would receive. An empty
  // result means that the backend kept the key for itself.
  const auto press = [&](SDL_Keycode sym, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(backend.window());
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
    std::vector<InputEvent> events;
    backend.pollEvents(events);
    return events;
  };
  EXPECT_FALSE(full());
  EXPECT_TRUE(press(SDLK_F11, KMOD_NONE).empty());
  EXPECT_TRUE(full());
  // Alt+Enter undoes what F11 did, which shows that both switch the same state.
  EXPECT_TRUE(press(SDLK_RETURN, KMOD_LALT).empty());
  EXPECT_FALSE(full());
  const auto plain = press(SDLK_RETURN, KMOD_NONE);  // a plain Return is the game's
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(std::get<KeyEvent>(plain[0]).key, Key::Return);
  EXPECT_FALSE(full());
  backend.setFullscreen(true);  // as the game's setting asks
  EXPECT_TRUE(full());
  EXPECT_TRUE(backend.isFullscreen());
  backend.setFullscreen(false);
  EXPECT_FALSE(backend.isFullscreen());
}

TEST_F(BackendTest, WindowIconLoadsOrIsReported) {
  struct Case {
    std::string icon;
    std::size_t warnings;
  } cases[] = {
      {ANIMAL_SWAP_SOURCE_DIR "/assets/icon/animal-swap.png", 0},
      {"/nonexistent/icon.png", 1},
      {"", 0},
  };
  for (const Case& c : cases) {
    // A capture for each case, so a warning from one icon is not counted for the next.
    LogCapture log;
    SdlBackend backend(fonts);
    WindowConfig config;
    config.iconPath = c.icon;
    // An icon that cannot be loaded costs a warning, but the window must still open.
    EXPECT_TRUE(backend.open(config)) << c.icon;
    backend.render(sampleFrame());  // the icon comes once the first frame is up
    EXPECT_EQ(log.count(LogLevel::Warning), c.warnings) << c.icon;
  }
}

TEST_F(BackendTest, UnchangedFramesAreNotDrawnAgainUnlessTheWindowAsks) {
  SdlBackend backend(fonts);
  ASSERT_TRUE(backend.open({}));
  std::vector<InputEvent> events;
  // Clears the events left by opening, so that none of them makes the second render draw again.
  backend.pollEvents(events);
  DrawList frame = sampleFrame();
  backend.render(frame);
  // Later counts are compared with this one, so the test doesn't depend on how many draws came
  // before.
  const std::uint64_t first = backend.framesDrawn();
  backend.render(frame);
  EXPECT_EQ(backend.framesDrawn(), first);
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  exposed.window.windowID = SDL_GetWindowID(backend.window());
  // The same frame must be drawn once more after this, as an exposed window may have lost its
  // pixels.
  SDL_PushEvent(&exposed);
  backend.pollEvents(events);
  backend.render(frame);
  EXPECT_EQ(backend.framesDrawn(), first + 1);
  // The number and kinds of the items stay the same, so the change is found only by comparing what
  // the items hold.
  std::get<DrawText>(frame.items[1]).utf8 = "changed";
  backend.render(frame);
  EXPECT_EQ(backend.framesDrawn(), first + 2);
}

TEST_F(BackendTest, TheWindowClosesFirstAndTheSoundDeviceAfterIt) {
  {
    SdlBackend backend(fonts);
    ASSERT_TRUE(backend.open({}));
    backend.render(sampleFrame());
    // Without a sound the audio subsystem would never start, and the checks on it below would
    // prove nothing.
    ASSERT_GT(backend.audio().play(ANIMAL_SWAP_SOURCE_DIR "/assets/sound/Click.ogg", false, 1),
              0);  // opens the sound device
    // The id is kept because it can still be looked up once the window is destroyed; SDL then
    // answers null.
    const Uint32 id = SDL_GetWindowID(backend.window());
    backend.closeWindow();
    EXPECT_EQ(SDL_GetWindowFromID(id), nullptr) << "the window is gone";
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the sound device is still open";
    backend.render(sampleFrame());
    // The one frame counted is the one from before the window closed.
    EXPECT_EQ(backend.framesDrawn(), 1u) << "nothing is drawn without a window";
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the backend closed the sound device";
}

TEST_F(BackendTest, TheSoundWaitsForTheFirstFrameAndAtExitIsLeftForTheProcessToClose) {
  // Declared outside the block so the device can still be asked about after the backend is
  // destroyed.
  SDL_AudioDeviceID output = 0;
  {
    SdlBackend backend(fonts);
    ASSERT_TRUE(backend.open({}));
    const std::string sound = ANIMAL_SWAP_SOURCE_DIR "/assets/sound/";
    // The cast is to a reference, so another kind of device would throw and fail the test here.
    auto& device = dynamic_cast<SdlAudioDevice&>(backend.audio());
    const int music = device.play(sound + "Music.ogg", true, 1.0f);
    ASSERT_GT(music, 0);
    ASSERT_GT(device.play(sound + "Elephant.ogg", false, 1.0f), 0);
    // A missing file is refused at the call itself, even though the output isn't open yet, so the
    // caller need not wait for the first frame to learn of it.
    EXPECT_EQ(device.play(sound + "Missing.ogg", false, 1.0f), 0) << "known bad at once";
    EXPECT_FALSE(device.isOpen()) << "the sounds wait for the first frame";
    EXPECT_TRUE(device.isPlaying(music));
    backend.render(sampleFrame());
    output = device.outputId();
    ASSERT_NE(output, 0u) << "opened once the first frame is up";
    EXPECT_TRUE(device.isPlaying(music));
    EXPECT_EQ(SDL_GetAudioDeviceStatus(output), SDL_AUDIO_PLAYING);
    const Uint32 id = SDL_GetWindowID(backend.window());
    backend.closeForExit();
    EXPECT_EQ(SDL_GetWindowFromID(id), nullptr) << "the window is gone";
  }
  // SDL reports a closed device as stopped, so paused means that it is silent but still open.
  EXPECT_EQ(SDL_GetAudioDeviceStatus(output), SDL_AUDIO_PAUSED) << "the sound stopped";
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the device is left open";
  // Needed here because the test process goes on: audio left running would break tests that expect
  // the subsystem to be shut down.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);  // what the process's end would do
}

TEST_F(BackendTest, SavedFramesMatchBetweenBackends) {
  SdlBackend window(fonts);
  ASSERT_TRUE(window.open({}));
  // The headless backend owns its audio device, so it is handed over as a unique pointer.
  HeadlessBackend headless(fonts, std::make_unique<NoAudio>());
  ASSERT_TRUE(headless.open({}));
  const DrawList frame = sampleFrame();
  window.render(frame);
  headless.render(frame);
  ASSERT_TRUE(window.saveFrame((dir / "window.png").string()));
  ASSERT_TRUE(headless.saveFrame((dir / "headless.png").string()));
  const std::string a = readFile(dir / "window.png");
  // Two files that could not be read would both be empty and compare equal; the size check rules
  // that out.
  EXPECT_GT(a.size(), 1000u);
  EXPECT_EQ(a, readFile(dir / "headless.png"));
  // Saving doesn't create missing folders; it returns false.
  EXPECT_FALSE(headless.saveFrame((dir / "no-such-dir" / "x.png").string()));
}

}  // namespace
}  // namespace engine
