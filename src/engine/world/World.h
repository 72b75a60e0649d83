// The engine's one entry point: the scene tree and every service behaviours use (time,
// screen, input, resources, tweens, coroutines, scenes, audio), and frame(dt), which runs one
// frame and returns what to draw. Additions during a frame take effect at once (walks
// already under way do not see them); destroys and scene loads wait for the end of the frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/Ads.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/FileChooser.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/store/PreferencesStore.h"
#include "engine/time/Coroutines.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/DesignLayout.h"
#include "engine/world/SceneRegistry.h"

namespace engine {

class SilentAudioDevice;
namespace ui {
class TextMetrics;
}

struct WorldConfig {
  std::filesystem::path dataFolder;  // empty: Platform::defaultDataFolder()
  std::vector<std::filesystem::path> assetRoots;
  // The store's file inside the data folder; empty keeps preferences in memory (tests).
  std::string storeFileName = "preferences.sqlite";
  AudioDevice* audio = nullptr;  // null: a silent device owned by the world
  int screenWidth = kDesignWidth;
  int screenHeight = kDesignHeight;
};

class World {
 public:
  static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

  explicit World(WorldConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world static helpers work on: the most recently made one still alive.
  static World* current();

  // --- scene tree
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  std::size_t rootCount() const { return roots_.size(); }
  GameObject* root(std::size_t index) const {
    return index < roots_.size() ? roots_[index].get() : nullptr;
  }
  // Active objects only. "Name": depth-first, first match; "A/B": an object B whose parent
  // is A; "/A/B": the same, A top-level.
  GameObject* find(std::string_view nameOrPath) const;
  // Any object with this name, active or not, depth-first.
  GameObject* findIncludingInactive(std::string_view name) const;
  // Deferred to the end of the frame.
  void destroy(GameObject& object);
  void destroy(Component& component);
  // Keeps a top-level object (moved to the top level if needed) through scene changes.
  void dontDestroyOnLoad(GameObject& object);
  bool isPersistent(const GameObject& object) const;
  // The top-level objects of a scene, in order (kPersistentSceneName for the kept ones).
  std::vector<GameObject*> sceneRoots(std::string_view scene) const;

  // --- scenes and templates
  SceneRegistry& scenes() { return scenes_; }
  // Replaces every object not kept by dontDestroyOnLoad with the named scene, at the end of
  // the current frame (or at the start of the next one when called between frames).
  void loadScene(std::string name);
  const std::string& activeSceneName() const { return activeScene_; }
  // The loaded scenes in load order (the kept objects are in none). loadScene replaces them
  // all, so this holds at most one: the active scene.
  std::vector<std::string> loadedScenes() const;
  // Makes a loaded scene the active one; false, changing nothing, for any other name.
  bool setActiveScene(std::string_view name);
  const std::string& pendingSceneName() const { return pendingScene_; }
  // A copy of the template registered at `path`, under `parent` (null: top level), at
  // local position (0, 0, 0); null with a logged error when there is no such template.
  GameObject* instantiate(std::string_view templatePath, GameObject* parent = nullptr);
  // A copy of a template held by the caller, its root named `name`.
  GameObject* instantiate(const Resources::TemplateBuilder& builder, std::string name,
                          GameObject* parent = nullptr);
  // Runs `build` with awake/onEnable held back until it returns (so that fields set by the
  // builder are in place when the behaviours wake).
  void build(const std::function<void()>& build);

  // --- frames
  void pushInput(const InputEvent& event) { inputQueue_.push_back(event); }
  const DrawList& frame(float dt);
  bool inFrame() const { return inFrame_; }
  const DrawList& drawList() const { return drawList_; }
  bool quitRequested() const { return quitRequested_; }
  void requestQuit() { quitRequested_ = true; }
  // Runs on the main thread at the start of the next frame (completion callbacks).
  void post(std::function<void()> action) { posted_.push_back(std::move(action)); }

  // --- sleeping between frames
  // Real seconds the world can go without a frame after this one: 0 while anything moves
  // (a tween, a drawn frame unlike the last, a coroutine waiting for a frame, queued input,
  // posts, starts or a scene load), else the time to the next timer or wake request (at
  // most the clock's maximumDeltaTime, so that no wait is clamped away), else infinity.
  double idleSeconds() const;
  // Asked by a behaviour that changes what is drawn from update() on its own clock: the
  // next frame comes within `seconds` of game time. Holds for the current frame's wait only.
  void wakeWithin(double seconds);

  // --- services
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Input& input() { return input_; }
  EventSystem& eventSystem() { return eventSystem_; }
  Resources& resources() { return resources_; }
  TweenManager& tweens() { return tweens_; }
  Coroutines& coroutines() { return coroutines_; }
  Lifecycle& lifecycle() { return lifecycle_; }
  AudioDevice& audio() { return *audio_; }
  void setAudio(AudioDevice& device) { audio_ = &device; }
  // Measures laid-out text; null when nothing draws text (then texts are taken to fit).
  ui::TextMetrics* textMetrics() const { return textMetrics_; }
  void setTextMetrics(ui::TextMetrics* metrics) { textMetrics_ = metrics; }
  Platform& platform() { return platform_; }
  // The platform's file dialog; null when it has none. The files of a dialog that closed are
  // handed to the scene as one file drop at the start of the next frame.
  FileChooser* fileChooser() const { return fileChooser_; }
  void setFileChooser(FileChooser* chooser) { fileChooser_ = chooser; }
  // Opened on first use, in the data folder. It keeps a copy of the device identifier that
  // scrambles its values: the copy wins over a lost or changed device-id file.
  PreferencesStore& store();
  static constexpr const char* kDeviceIdentifierFact = "device-id";
  Ads& ads() { return ads_; }
  // World-space drawing order of sorting layers, first drawn first.
  const std::vector<std::string>& sortingLayers() const { return sortingLayers_; }
  void setSortingLayers(std::vector<std::string> layers) { sortingLayers_ = std::move(layers); }

 private:
  friend class GameObject;

  void applyDestroys();
  // Replaces the scene when a load is pending; true when it did.
  bool applySceneLoad();
  void dispatchInput();
  void layoutCanvases();
  void eraseObject(GameObject& object);
  void keepDeviceIdentifierWithTheStore();

  Time time_;
  Screen screen_;
  Input input_;
  Resources resources_;
  TweenManager tweens_;
  SceneRegistry scenes_;
  Lifecycle lifecycle_{*this};
  Coroutines coroutines_{*this};
  EventSystem eventSystem_{*this};
  Platform platform_;
  std::string storeFileName_;
  std::unique_ptr<PreferencesStore> store_;
  Ads ads_{*this};
  std::vector<std::string> sortingLayers_{"Default"};
  std::unique_ptr<SilentAudioDevice> silentAudio_;
  AudioDevice* audio_ = nullptr;
  ui::TextMetrics* textMetrics_ = nullptr;
  FileChooser* fileChooser_ = nullptr;

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Handle<Component>> componentDestroyQueue_;
  std::vector<InputEvent> inputQueue_;
  std::vector<std::function<void()>> posted_;
  std::string activeScene_;
  std::string pendingScene_;
  bool hasPendingScene_ = false;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  DrawList drawList_;
  DrawList previousDrawList_;
  bool drawListChanged_ = true;
  double wakeWithin_ = 0.0;  // game seconds; infinity when nothing asked
  World* previousCurrent_ = nullptr;
};

}  // namespace engine
