// The world: tree ownership, deferred destroys and scene loads, and the frame step.
#include "engine/world/World.h"

#include <algorithm>
#include <limits>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/log/Log.h"
#include "engine/render/FrameBuilder.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Runs the object tree frame by frame, putting off changes that would pull objects from under
// running code. destroy() and loadScene() just record a request; frame() carries it out at fixed
// points through applyDestroys() and applySceneLoad(). Input and posted actions are queued too and
// taken once per frame. Afterwards idleSeconds() reads what the frame left behind, such as a
// changed picture, queues and timers, to say how long the next one can wait. The list here is
// shared by the constructor, the destructor and current(), which gives the newest world still
// alive.
std::vector<World*>& liveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}

// Depth-first, parent before children. With activeOnly an inactive object hides its whole subtree,
// while an object awaiting destruction is passed over but its children are still searched.
GameObject* findByName(GameObject& o, std::string_view name, bool activeOnly) {
  if (activeOnly && !o.activeSelf()) return nullptr;
  if (o.name() == name && !o.isDestroyPending()) return &o;
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    if (GameObject* hit = findByName(*o.child(i), name, activeOnly)) return hit;
  }
  return nullptr;
}

// Whether `o` ends the path `steps` (last step = o's name), parents matching upward.
bool endsPath(const GameObject& o, const std::vector<std::string_view>& steps, bool anchored) {
  const GameObject* at = &o;
  for (std::size_t i = steps.size(); i-- > 0;) {
    if (!at || at->name() != steps[i]) return false;
    at = at->parent();
  }
  // After all steps match, `at` is the parent of the first one. An anchored path needs it to be
  // null: "/Menu/Play" matches only when Menu is at the top level.
  return !anchored || at == nullptr;
}

GameObject* findPathIn(GameObject& o, const std::vector<std::string_view>& steps, bool anchored) {
  if (!o.activeSelf()) return nullptr;
  if (!o.isDestroyPending() && endsPath(o, steps, anchored)) return &o;
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    if (GameObject* hit = findPathIn(*o.child(i), steps, anchored)) return hit;
  }
  return nullptr;
}

}  // namespace

World::World(WorldConfig config)
    : platform_(std::move(config.dataFolder), config.assetRoots),
      storeFileName_(std::move(config.storeFileName)) {
  // The player's own pictures (and anything else they add) live in the data folder and win
  // over the packaged ones of the same path.
  std::vector<std::filesystem::path> roots{platform_.dataFolder()};
  roots.insert(roots.end(), config.assetRoots.begin(), config.assetRoots.end());
  resources_.setRoots(std::move(roots));
  screen_.setSize(config.screenWidth, config.screenHeight);
  if (config.audio) {
    audio_ = config.audio;
  } else {
    silentAudio_ = std::make_unique<SilentAudioDevice>();
    audio_ = silentAudio_.get();
  }
  // Registered last, once the members are set up, because current() returns the back of this list.
  liveWorlds().push_back(this);
}

World::~World() {
  // Behaviours see a normal end: onDisable and onDestroy. Hooks may make new objects; those
  // are torn down in a further round. Nothing is freed until a round's hooks have all run.
  constexpr int kRounds = 8;
  for (int round = 0; round < kRounds && !roots_.empty(); ++round) {
    // The hooks may add to roots_, so the round works on a copied list of pointers and erases only
    // those afterwards.
    std::vector<GameObject*> batch;
    for (auto& root : roots_) batch.push_back(root.get());
    for (GameObject* o : batch) {
      // Set directly, without queueing: a later destroy() of the same object then returns at once.
      o->destroyPending_ = true;
      lifecycle_.tearDown(*o);
    }
    std::erase_if(roots_, [&](const auto& r) {
      return std::find(batch.begin(), batch.end(), r.get()) != batch.end();
    });
  }
  if (!roots_.empty())
    Log::warning("teardown hooks kept making objects for " + std::to_string(kRounds) +
                 " rounds; the rest are freed without their hooks");
  roots_.clear();
  tweens_.killAll();
  // While this is still the current world: merge rules of pending values may need it (the
  // device identifier that unscrambles them).
  if (store_) store_->flush();
  std::erase(liveWorlds(), this);
}

PreferencesStore& World::store() {
  if (!store_) {
    std::filesystem::path file;
    if (!storeFileName_.empty() && platform_.ensureDataFolder())
      file = platform_.dataFolder() / storeFileName_;
    // Created on first use. Without a store file name or a usable data folder the path stays
    // empty.
    store_ = std::make_unique<PreferencesStore>(file);
    keepDeviceIdentifierWithTheStore();
  }
  return *store_;
}

void World::keepDeviceIdentifierWithTheStore() {
  if (!store_->loaded()) return;
  // An identifier recorded in the store wins if the platform adopts it; otherwise the platform's
  // own is recorded for later runs.
  if (!platform_.adoptDeviceIdentifier(store_->fact(kDeviceIdentifierFact)))
    store_->keepFact(kDeviceIdentifierFact, platform_.deviceUniqueIdentifier());
}

World* World::current() { return liveWorlds().empty() ? nullptr : liveWorlds().back(); }

GameObject& World::createObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  // The object lives on the heap behind a unique_ptr, so this reference stays valid after the move
  // into its owner's list, and when that list grows.
  GameObject& ref = *object;
  if (parent) {
    ref.parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    // Only top-level objects are stamped with the scene; sceneRoots() relies on it.
    ref.scene_ = activeScene_;
    roots_.push_back(std::move(object));
  }
  return ref;
}

GameObject* World::find(std::string_view nameOrPath) const {
  if (nameOrPath.empty()) return nullptr;
  const bool anchored = nameOrPath.front() == '/';
  if (anchored) nameOrPath.remove_prefix(1);
  std::vector<std::string_view> steps;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = nameOrPath.find('/', start);
    // On the last step slash is npos and the huge count is cut at the end of the string.
    // "/Menu/Play" gives the steps "Menu" and "Play".
    steps.push_back(nameOrPath.substr(start, slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  for (const auto& root : roots_) {
    if (steps.size() == 1 && !anchored) {
      if (GameObject* hit = findByName(*root, steps[0], true)) return hit;
    } else if (GameObject* hit = findPathIn(*root, steps, anchored)) {
      return hit;
    }
  }
  return nullptr;
}

GameObject* World::findIncludingInactive(std::string_view name) const {
  for (const auto& root : roots_) {
    if (GameObject* hit = findByName(*root, name, false)) return hit;
  }
  return nullptr;
}

void World::destroy(GameObject& object) {
  // The flag keeps an object from being queued twice.
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroyQueue_.emplace_back(&object);
}

void World::destroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  componentDestroyQueue_.emplace_back(&component);
}

void World::dontDestroyOnLoad(GameObject& object) {
  if (object.parent()) {
    Log::warning("dontDestroyOnLoad: '" + object.path() + "' is moved to the top level");
    // Must be top-level, because a scene load checks the persistent flag on the roots alone.
    object.setParent(nullptr, true);
  }
  object.persistent_ = true;
  object.scene_ = kPersistentSceneName;
}

std::vector<GameObject*> World::sceneRoots(std::string_view scene) const {
  std::vector<GameObject*> out;
  for (const auto& root : roots_) {
    if (root->scene_ == scene && !root->destroyPending_) out.push_back(root.get());
  }
  return out;
}

bool World::isPersistent(const GameObject& object) const {
  const GameObject* top = &object;
  while (top->parent()) top = top->parent();
  return top->persistent_;
}

void World::loadScene(std::string name) {
  if (!scenes_.contains(name)) {
    Log::error("loadScene: no scene named '" + name + "'");
    return;
  }
  // Nothing is loaded yet. A second request replaces the first, while an unknown name leaves an
  // earlier request standing.
  pendingScene_ = std::move(name);
  hasPendingScene_ = true;
}

void World::build(const std::function<void()>& build) {
  // Every build runs between suspend() and resume(). A std::exception is caught and logged so that
  // resume() is still reached, and what was built before it stays in the world.
  lifecycle_.suspend();
  try {
    build();
  } catch (const std::exception& e) {
    Log::error(std::string("building failed: ") + e.what());
  }
  lifecycle_.resume();
}

GameObject* World::instantiate(std::string_view templatePath, GameObject* parent) {
  const Resources::TemplateBuilder* builder = resources_.findTemplate(templatePath);
  if (!builder) {
    Log::error("template not found: '" + std::string(templatePath) + "'");
    return nullptr;
  }
  const std::size_t slash = templatePath.rfind('/');
  // The object takes the last part of the path as its name: "ui/Panel" makes "Panel".
  std::string name(slash == std::string_view::npos ? templatePath : templatePath.substr(slash + 1));
  return instantiate(*builder, std::move(name), parent);
}

GameObject* World::instantiate(const Resources::TemplateBuilder& builder, std::string name,
                               GameObject* parent) {
  GameObject* made = nullptr;
  build([&] {
    // Assigned before the builder runs, so a builder that throws a std::exception still leaves its
    // partly built object as the result.
    made = &createObject(std::move(name), parent);
    builder(*made);
  });
  return made;
}

void World::eraseObject(GameObject& object) {
  auto& list = object.ownerList();
  auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  if (it != list.end()) list.erase(it);
}

void World::applyDestroys() {
  // onDestroy hooks may destroy more: repeat until nothing is left (bounded).
  constexpr int kRounds = 16;
  const auto pending = [&] { return !destroyQueue_.empty() || !componentDestroyQueue_.empty(); };
  for (int round = 0; round < kRounds && pending(); ++round) {
    std::vector<Handle<Component>> components;
    // Swapping empties the queue first, so requests made by hooks collect for the next round and
    // do not disturb this loop.
    components.swap(componentDestroyQueue_);
    for (const auto& h : components) {
      Component* c = h.get();
      if (!c) continue;
      lifecycle_.tearDown(*c);
      auto& list = c->gameObject().components_;
      std::erase_if(list, [c](const auto& p) { return p.get() == c; });
    }
    std::vector<Handle<GameObject>> objects;
    objects.swap(destroyQueue_);
    // Two passes: every object in the batch is torn down before one is freed, so hooks can still
    // reach the others.
    for (const auto& h : objects) {
      if (GameObject* o = h.get()) lifecycle_.tearDown(*o);
    }
    for (const auto& h : objects) {
      // The handle is read again because erasing a parent also frees its children, which may be in
      // the same batch.
      if (GameObject* o = h.get()) eraseObject(*o);
    }
  }
  if (pending())
    Log::warning("onDestroy hooks kept destroying for " + std::to_string(kRounds) +
                 " rounds; the rest is destroyed at the end of the next frame");
}

std::vector<std::string> World::loadedScenes() const {
  if (activeScene_.empty()) return {};
  return {activeScene_};
}

bool World::setActiveScene(std::string_view name) {
  const std::vector<std::string> loaded = loadedScenes();
  // loadedScenes() holds at most the active scene, so this succeeds only for the name that is
  // already active.
  if (std::find(loaded.begin(), loaded.end(), name) == loaded.end()) return false;
  activeScene_ = name;
  return true;
}

bool World::applySceneLoad() {
  if (!hasPendingScene_) return false;
  // Cleared before building, so a loadScene() call made by the builder or a hook stands as a new
  // request.
  hasPendingScene_ = false;
  const std::string name = std::exchange(pendingScene_, std::string());
  const SceneRegistry::Builder* builder = scenes_.find(name);
  if (!builder) return false;
  for (auto& root : roots_) {
    // This only queues the object, so roots_ does not change under the loop.
    if (!root->persistent_) destroy(*root);
  }
  applyDestroys();
  // Set after the old scene is torn down and before the build, since createObject() stamps new
  // top-level objects with this name.
  activeScene_ = name;
  eventSystem_.setSelected(nullptr);
  build([&] { (*builder)(*this); });
  applyDestroys();  // copies that removed themselves while waking are gone before the first draw
  return true;
}

void World::layoutCanvases() {
  for (auto& root : roots_) {
    // Only canvases on top-level objects are laid out here.
    if (auto* canvas = root->getComponent<ui::Canvas>())
      canvas->layout(screen_.width(), screen_.height());
  }
}

void World::dispatchInput() {
  input_.beginFrame();
  std::vector<InputEvent> events;
  // Events queued by a handler wait for the next frame.
  events.swap(inputQueue_);
  // files chosen in the platform's dialog arrive as if dropped on the window
  if (fileChooser_) {
    std::optional<FileChooserOutcome> chosen = fileChooser_->takeOutcome();
    if (chosen && !chosen->paths.empty())
      events.emplace_back(FileDropEvent{std::move(chosen->paths)});
  }
  for (const InputEvent& e : events) {
    if (const auto* pointer = std::get_if<PointerEvent>(&e)) {
      eventSystem_.handle(*pointer);
    } else if (const auto* key = std::get_if<KeyEvent>(&e)) {
      key->down ? input_.keyDown(key->key) : input_.keyUp(key->key);
      lifecycle_.dispatchKey(key->key, key->down);
    } else if (const auto* text = std::get_if<TextEvent>(&e)) {
      input_.typed(text->utf8);
    } else if (const auto* drop = std::get_if<FileDropEvent>(&e)) {
      lifecycle_.dispatchFileDrop(drop->paths);
    } else {
      // The remaining kind of event asks to quit.
      quitRequested_ = true;
    }
  }
}

const DrawList& World::frame(float dt) {
  if (inFrame_) {
    Log::error("World::frame called from inside a frame; ignored");
    return drawList_;
  }
  inFrame_ = true;
  time_.advance(dt);
  // A wakeWithin() request lasts one frame, so code that needs another wake-up must ask again.
  wakeWithin_ = std::numeric_limits<double>::infinity();
  applySceneLoad();  // one requested between frames
  std::vector<std::function<void()>> posted;
  // Actions posted by these actions go into the emptied queue and run next frame. One that throws
  // a std::exception is logged and the rest still run.
  posted.swap(posted_);
  for (auto& action : posted) {
    try {
      action();
    } catch (const std::exception& e) {
      Log::error(std::string("posted action failed: ") + e.what());
    }
  }
  // Before starts and input, so both work with rectangles that fit the current screen size.
  layoutCanvases();
  lifecycle_.runStarts();
  dispatchInput();
  lifecycle_.runUpdates(time_.deltaTime());
  coroutines_.runFramePass();
  tweens_.update(time_.deltaTime());
  lifecycle_.runGUI();
  coroutines_.runEndOfFramePass();
  applyDestroys();
  if (applySceneLoad()) {
    // A scene is first drawn once its behaviours have started, in the next frame (which
    // comes at once); until then the old scene's last picture stays.
    drawListChanged_ = true;
    inFrame_ = false;
    return drawList_;
  }
  // Repeated because the code run since the first pass may have added canvases or changed their
  // scaling.
  layoutCanvases();
  // The last picture is kept for the comparison that sets drawListChanged_.
  std::swap(previousDrawList_, drawList_);
  buildDrawList(*this, drawList_);
  drawListChanged_ = !(drawList_ == previousDrawList_);
  inFrame_ = false;
  return drawList_;
}

void World::wakeWithin(double seconds) {
  // The earliest request in a frame wins, and a negative time counts as 0.
  wakeWithin_ = std::min(wakeWithin_, std::max(0.0, seconds));
}

double World::idleSeconds() const {
  if (drawListChanged_ || hasPendingScene_ || quitRequested_ || !posted_.empty() ||
      !inputQueue_.empty() || !destroyQueue_.empty() || lifecycle_.hasPendingStarts() ||
      tweens_.anyPlaying())
    return 0.0;
  const double gameSeconds =
      std::min(wakeWithin_, coroutines_.secondsToNextResume(time_.time()));
  // Nothing is timed, so the wait has no limit, not even the maximum step below.
  if (gameSeconds == std::numeric_limits<double>::infinity()) return gameSeconds;
  // Game time stands still, so no timer can come due; this also keeps the division below from
  // dividing by zero.
  if (time_.timeScale() <= 0.0f) return std::numeric_limits<double>::infinity();
  // Turns game time into real time: 0.5 game seconds at scale 2 are 0.25 real ones. The result is
  // capped at the maximum step.
  return std::min(gameSeconds / time_.timeScale(),
                  static_cast<double>(time_.maximumDeltaTime()));
}

}  // namespace engine
