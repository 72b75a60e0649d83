// Start-up and the run of the program.
#include "app/Application.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <system_error>

#include "app/LogFile.h"
#include "app/SingleWindow.h"
#include "app/sandbox/SceneSandbox.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/backend/FontSet.h"
#include "engine/backend/FontTextMetrics.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/SdlBackend.h"
#include "engine/log/Log.h"
#include "engine/loop/MainLoop.h"
#include "engine/platform/Platform.h"
#include "engine/resources/PicturesAhead.h"
#include "engine/script/SceneProbe.h"
#include "engine/ui/DesignLayout.h"
#include "engine/world/World.h"
#include "game/data/StartOptions.h"
#include "game/scene/GameScenes.h"
#include "game/scene/SceneMenuBuilder.h"
#include "library/log/CFileUtil.h"
#include "library/math/CRandomUtil.h"
#include "toolkit/focus/UFocusNavigator.h"
#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/localization/USceneTextTranslator.h"

#ifdef __EMSCRIPTEN__
#include "app/web/WebBridge.h"
#include "engine/platform/BrowserFileChooser.h"
#else
#include "engine/platform/DesktopFileChooser.h"
#include "engine/platform/PortalFileDialog.h"
#endif

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr int kExitCannotStart = 1;
constexpr int kExitBadInput = 2;
constexpr const char* kIconFile = "icon/animal-swap.png";
constexpr const char* kMenuScene = "SceneMenu";

void complain(const std::string& message) {
  std::fprintf(stderr, "animal-swap: %s\n", message.c_str());
}

// Drives the world for the loop and answers the script.
class WorldHost : public engine::LoopClient, public engine::ScriptHost {
 public:
  WorldHost(engine::World& world, engine::Backend& backend, engine::SdlBackend* window,
            SingleWindow* claim)
      : mWorld(world), mBackend(backend), mWindow(window), mClaim(claim) {}

  void pushInput(const engine::InputEvent& event) override { mWorld.pushInput(event); }
  const engine::DrawList& frame(double dt) override {
    const engine::DrawList& list = mWorld.frame(static_cast<float>(dt));
    const bool keepAwake = mWorld.screen().sleepTimeout() == engine::Screen::kNeverSleep;
    if (mWindow && keepAwake != mKeptAwake) mWindow->setScreenSaver(!keepAwake);
    mKeptAwake = keepAwake;
    if (mWindow) showFullScreen();
    if (mWindow && mClaim && mClaim->takeRequest()) {
      engine::Log::info("a second start on this data folder: the window comes forward");
      mWindow->bringWindowForward();
    }
    return list;
  }
  bool quitRequested() const override { return mWorld.quitRequested(); }
  int targetFrameRate() const override { return mWorld.screen().targetFrameRate(); }
  double idleSeconds() const override { return mWorld.idleSeconds(); }

  std::optional<std::pair<float, float>> centreOf(const std::string& path) override {
    return engine::designCentre(mWorld, path);
  }
  std::string dumpTree() override { return engine::dumpScene(mWorld); }
  bool saveFrame(const std::string& pngPath) override { return mBackend.saveFrame(pngPath); }

 private:
  // The game's wish goes to the window; a switch by the window's own key (F11) comes back.
  void showFullScreen() {
    engine::Screen& screen = mWorld.screen();
    if (screen.fullScreen() != mFullScreen) {
      mFullScreen = screen.fullScreen();
      mWindow->setFullscreen(mFullScreen);
    } else if (mWindow->isFullscreen() != mFullScreen) {
      mFullScreen = mWindow->isFullscreen();
      screen.setFullScreen(mFullScreen);
    }
  }

  engine::World& mWorld;
  engine::Backend& mBackend;
  engine::SdlBackend* mWindow;  // null when headless
  SingleWindow* mClaim;         // null when headless or when no claim could be made
  bool mKeptAwake = false;
  bool mFullScreen = false;  // what the window was last set to
};

std::string iconPath(const std::vector<fs::path>& roots) {
  std::error_code ec;
  for (const fs::path& root : roots) {
    if (fs::is_regular_file(root / kIconFile, ec)) return (root / kIconFile).string();
  }
  return {};
}

}  // namespace

std::vector<fs::path> findAssetRoots(const Options& options) {
  if (!options.assetsDir.empty()) return {fs::path(options.assetsDir)};
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path installed = exe.parent_path().parent_path() / ANIMAL_SWAP_ASSETS_INSTALL_DIR;
    if (fs::is_directory(installed, ec)) return {installed};
  }
  return {fs::path(ANIMAL_SWAP_SOURCE_DIR) / "assets", fs::path(ANIMAL_SWAP_BINARY_DIR) / "assets"};
}

namespace {

// Everything one run holds, from the window's claim to the loop, made in this order and undone
// in the reverse one. In a browser the page keeps it after runApplication has returned, so
// whatever the world or the loop points at belongs here, never on runApplication's stack.
struct Session {
  std::unique_ptr<SingleWindow> claim;
  std::unique_ptr<LogFile> logFile;
  std::unique_ptr<engine::Backend> backend;
  engine::SdlBackend* window = nullptr;  // the backend, when it is a window
  std::unique_ptr<engine::FontTextMetrics> textMetrics;
  std::unique_ptr<engine::FileChooser> fileChooser;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<WorldHost> host;
  std::unique_ptr<engine::ScriptRunner> runner;
  std::unique_ptr<engine::MainLoop> loop;
};

}  // namespace

int runApplication(const Options& options, const SceneRegistration& moreScenes) {
  const fs::path dataFolder =
      options.dataDir.empty() ? engine::Platform::defaultDataFolder() : fs::path(options.dataDir);
  auto session = std::make_unique<Session>();
  // A second window on the same data folder brings the first one forward instead (a browser
  // tab has a folder of its own).
#ifndef __EMSCRIPTEN__
  std::unique_ptr<SingleWindow>& claim = session->claim;
  if (!options.headless) {
    std::error_code exeError;
    const fs::path exe = fs::read_symlink("/proc/self/exe", exeError);
    SingleWindow::Outcome outcome = SingleWindow::Outcome::Unavailable;
    claim = SingleWindow::claim(dataFolder, exeError ? "animal-swap" : exe.filename().string(),
                                &engine::SdlBackend::wake, outcome);
    if (outcome == SingleWindow::Outcome::AskedTheRunningOne) {
      std::printf(
          "animal-swap is already open on this data folder; its window was brought "
          "forward\n");
      return 0;
    }
  }
#endif
  session->logFile = std::make_unique<LogFile>(dataFolder);
  std::error_code ec;
  if (!options.assetsDir.empty() && !fs::is_directory(options.assetsDir, ec)) {
    complain("the assets folder '" + options.assetsDir + "' does not exist");
    return kExitBadInput;
  }
  std::optional<engine::ParsedScript> script;
  if (!options.script.empty()) {
    const std::optional<std::string> text =
        Assets::Scripts::CUtility::CFileUtil::readAll(options.script);
    if (!text) {
      complain("cannot read the script '" + options.script + "'");
      return kExitBadInput;
    }
    script = engine::parseScript(*text, engine::kDesignWidth, engine::kDesignHeight);
    if (!script->error.empty()) {
      std::fprintf(stderr, "%s\n", script->error.c_str());
      return kExitBadInput;
    }
  }

  const std::vector<fs::path> roots = findAssetRoots(options);
  std::vector<std::string> rootNames;
  rootNames.reserve(roots.size());
  for (const fs::path& r : roots) rootNames.push_back(r.string());
  auto fonts = std::make_shared<engine::FontSet>(engine::defaultFontPaths(rootNames));

  // A start in the menu has its pictures decoded on a thread of their own while the window
  // opens (a browser's page runs on one thread).
  std::optional<engine::PicturesAhead> menuPictures;
  std::unique_ptr<engine::Backend>& backend = session->backend;
  engine::SdlBackend*& window = session->window;
  if (options.headless) {
    backend = std::make_unique<engine::HeadlessBackend>(
        fonts, std::make_unique<engine::SilentAudioDevice>());
  } else {
    auto sdl = std::make_unique<engine::SdlBackend>(fonts);
    window = sdl.get();
    backend = std::move(sdl);
  }
  engine::WindowConfig windowConfig;
  windowConfig.iconPath = iconPath(roots);
  windowConfig.renderer = options.renderer;
  // The threads start once SDL's video has (see WindowConfig::onVideoStarted).
#ifndef __EMSCRIPTEN__
  windowConfig.onVideoStarted = [&] {
    if (claim) claim->startAnswering();
    if (options.scene.empty() || options.scene == kMenuScene)
      menuPictures.emplace(roots, Assets::Scripts::AView::sceneMenuPictures());
  };
#endif
  if (!backend->open(windowConfig)) {
    complain("cannot open a window (try --headless)");
    return kExitCannotStart;
  }

  if (options.seed) Assets::Scripts::CUtility::CRandomUtil::setSeed(*options.seed);
  engine::WorldConfig config;
  config.dataFolder = options.dataDir;  // empty: the default data folder
  config.assetRoots = roots;
  config.audio = &backend->audio();
  session->world = std::make_unique<engine::World>(config);
  engine::World& world = *session->world;
  if (menuPictures) menuPictures->handOver(world.resources());
  if (window) world.screen().setDpi(window->displayDpi(world.screen().dpi()));
  // Plates and fonts are fitted to their texts by the faces that draw them.
  session->textMetrics = std::make_unique<engine::FontTextMetrics>(fonts);
  world.setTextMetrics(session->textMetrics.get());
  // The grown-ups add photos through the platform's own file dialog; its files come as a drop.
#ifdef __EMSCRIPTEN__
  session->fileChooser = std::make_unique<engine::BrowserFileChooser>();
#else
  const char* searchPath = std::getenv("PATH");
  session->fileChooser = std::make_unique<engine::DesktopFileChooser>(
      searchPath ? searchPath : "", engine::PortalFileDialog::sessionBusAddress(),
      window ? &engine::SdlBackend::wake : std::function<void()>());
#endif
  world.setFileChooser(session->fileChooser.get());
  // The translator lives through every scene, with the player's language loaded, and
  // translates each scene's marked texts.
  engine::GameObject& translator = world.createObject("LanguageTranslator");
  translator.addComponent<Assets::Scripts::UUtility::USceneTextTranslator>();
  translator.addComponent<Assets::Scripts::UUtility::S_LanguageScript>();
  Assets::Scripts::AView::Data::applyStartOptions(world, options.language, &std::getenv);
  // Keyboard play: a focus ring over the controls of whatever scene shows.
  world.createObject("FocusNavigator").addComponent<Assets::Scripts::UUtility::UFocusNavigator>();
  sandbox::registerSandbox(world.scenes());
  if (moreScenes) moreScenes(world);
  Assets::Scripts::AView::registerGameScenes(world, {options.dev});

  std::string first = options.scene;
  if (first.empty()) first = world.scenes().contains(kMenuScene) ? kMenuScene : sandbox::kSceneName;
  if (!world.scenes().contains(first)) {
    std::string known;
    for (const std::string& name : world.scenes().names()) known += " " + name;
    complain("no scene named '" + first + "' (scenes:" + known + ")");
    return kExitBadInput;
  }
  world.loadScene(first);

  session->host = std::make_unique<WorldHost>(world, *backend, window, session->claim.get());
  engine::LoopOptions loop;
  loop.fixedStep = options.headless;
  if (script) session->runner = std::make_unique<engine::ScriptRunner>(std::move(script->steps));
  session->loop = std::make_unique<engine::MainLoop>(*backend, *session->host, loop);
#ifdef __EMSCRIPTEN__
  web::attachWorld(&world);
  // The page runs the loop from its animation frames until it closes: the session stays.
  Session& kept = *session.release();
  kept.loop->runInBrowser(kept.runner.get(), kept.host.get());
#else
  const engine::LoopResult result = session->loop->run(session->runner.get(), session->host.get());
  // the player sees the game end now; the scenes' teardown comes after, and the sound device
  // closes with the process
  if (window) window->closeForExit();
  return result.exitCode;
#endif
}

int runCommandLine(int argc, char** argv, const SceneRegistration& moreScenes) {
  engine::Log::setStderrLevel(engine::LogLevel::Warning);  // a quiet start; --verbose shows all
  const ParsedCommandLine parsed =
      parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "animal-swap: %s\nTry 'animal-swap --help'.\n", parsed.error.c_str());
    return kExitBadInput;
  }
  if (parsed.options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("animal-swap %s\n", ANIMAL_SWAP_VERSION);
    return 0;
  }
  if (parsed.options.verbose) engine::Log::setStderrLevel(engine::LogLevel::Info);
  return runApplication(parsed.options, moreScenes);
}

}  // namespace app
