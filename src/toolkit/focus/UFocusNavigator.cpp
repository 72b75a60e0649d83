// Focus ring, key handling and spatial moves between focusable controls.
#include "toolkit/focus/UFocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/PointerHandler.h"
#include "engine/script/SceneProbe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/world/World.h"

namespace Assets::Scripts::UUtility {

namespace {

using engine::GameObject;

constexpr float kRingThickness = 4.0f;  // design pixels
constexpr float kRingPad = 3.0f;
constexpr engine::Color kRingColor{1.0f, 0.78f, 0.1f, 1.0f};
constexpr engine::Color kPickColor{0.2f, 0.85f, 0.3f, 1.0f};
constexpr int kDragSteps = 6;

bool isDraggable(const GameObject& o) {
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    const engine::Component* c = o.componentAt(i);
    const auto* handler = dynamic_cast<const engine::PointerHandler*>(c);
    if (c->enabled() && handler && handler->handlesPointer(engine::PointerEventType::BeginDrag))
      return true;
  }
  return false;
}

// Four bars just outside the target's rectangle, as its children so they follow it and draw
// over it; they take no pointer events. Moves the ring in `ring` there, or makes it.
void placeRing(engine::World& world, engine::Handle<GameObject>& ring, GameObject* target,
               const char* name, engine::Color color) {
  if (!target) {
    if (ring) world.destroy(*ring);
    ring = engine::Handle<GameObject>();
    return;
  }
  if (!ring) {
    GameObject& made = target->addChild(name);
    for (int i = 0; i < 4; ++i) {
      auto& bar = made.addChild("Bar").addComponent<engine::ui::Image>();
      bar.setColor(color);
      bar.setRaycastTarget(false);
    }
    ring = engine::Handle<GameObject>(&made);
  } else if (ring->parent() != target) {
    ring->setParent(target, false);
  }
  const engine::RectF r = target->transform().localRect();
  const engine::Vec2 scale = target->transform().lossyScale();
  const float sx = std::max(std::abs(scale.x), 0.01f), sy = std::max(std::abs(scale.y), 0.01f);
  const float tx = kRingThickness / sx, ty = kRingThickness / sy;
  const float px = kRingPad / sx, py = kRingPad / sy;
  const float left = r.x - px - tx, right = r.x + r.w + px + tx;
  const float bottom = r.y - py - ty, top = r.y + r.h + py + ty;
  ring->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
  ring->transform().setSize({0.0f, 0.0f});
  struct Bar {
    float x, y, w, h;
  };
  const Bar bars[4] = {{left, top - ty, right - left, ty},
                       {left, bottom, right - left, ty},
                       {left, bottom, tx, top - bottom},
                       {right - tx, bottom, tx, top - bottom}};
  for (int i = 0; i < 4; ++i) {
    engine::Transform& t = ring->child(static_cast<std::size_t>(i))->transform();
    t.setPivot({0.0f, 0.0f});
    t.setLocalPosition({bars[i].x, bars[i].y, 0.0f});
    t.setSize({bars[i].w, bars[i].h});
  }
}

// An object with pictures or texts of its own shows when one of them is on and not clear.
bool isShown(const GameObject& o) {
  bool hasGraphic = false;
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    const auto* g = dynamic_cast<const engine::ui::Graphic*>(o.componentAt(i));
    if (!g) continue;
    hasGraphic = true;
    if (g->enabled() && g->color().a > 0.0f) return true;
  }
  return !hasGraphic;
}

bool takesPresses(const GameObject& o) {
  if (!isShown(o)) return false;
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    const engine::Component* c = o.componentAt(i);
    if (!c->enabled()) continue;
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(c)) {
      if (button->interactable()) return true;
      continue;
    }
    const auto* handler = dynamic_cast<const engine::PointerHandler*>(c);
    if (handler && (handler->handlesPointer(engine::PointerEventType::Click) ||
                    handler->handlesPointer(engine::PointerEventType::Down) ||
                    handler->handlesPointer(engine::PointerEventType::Up) ||
                    handler->handlesPointer(engine::PointerEventType::BeginDrag)))
      return true;
  }
  return false;
}

void collect(GameObject& o, std::vector<GameObject*>& out) {
  if (!o.activeInHierarchy() || o.name() == UFocusNavigator::kRingName ||
      o.name() == UFocusNavigator::kPickRingName)
    return;
  if (takesPresses(o)) {
    const engine::RectF r = engine::designRect(o);
    if (r.w > 0.0f && r.h > 0.0f) out.push_back(&o);
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) collect(*o.child(i), out);
}

engine::Vec2 centreOf(const GameObject& o) {
  const engine::RectF r = engine::designRect(o);
  return {r.x + r.w / 2.0f, r.y + r.h / 2.0f};
}

// A press at the object's centre would reach it: nothing drawn over it (an open message, a
// shade) takes the press first.
bool reachable(const engine::World& world, const GameObject& o) {
  const engine::Vec2 c = centreOf(o);
  const engine::Vec2 screen{c.x, static_cast<float>(world.screen().height()) - c.y};
  for (const GameObject* hit = engine::ui::raycastTop(world, screen); hit; hit = hit->parent())
    if (hit == &o) return true;
  return false;
}

}  // namespace

void UFocusNavigator::awake() {
  if (mInstance && mInstance.get() != this) {
    world().destroy(gameObject());
    return;
  }
  mInstance = this;
  world().dontDestroyOnLoad(gameObject());
}

void UFocusNavigator::onDestroy() {
  if (mInstance.get() == this) mInstance = nullptr;
}

std::vector<GameObject*> UFocusNavigator::focusables() const {
  std::vector<GameObject*> out;
  engine::World& w = const_cast<UFocusNavigator*>(this)->world();
  for (std::size_t i = 0; i < w.rootCount(); ++i) {
    GameObject* root = w.root(i);
    if (root->getComponent<engine::ui::Canvas>()) collect(*root, out);
  }
  std::erase_if(out, [&w](GameObject* o) { return !reachable(w, *o); });
  std::stable_sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) {
    const engine::RectF ra = engine::designRect(*a), rb = engine::designRect(*b);
    if (std::abs(ra.y - rb.y) > 1.0f) return ra.y < rb.y;
    return ra.x < rb.x;
  });
  return out;
}

void UFocusNavigator::setFocused(GameObject* pObject) {
  mFocused = engine::Handle<GameObject>(pObject);
  placeRing(world(), mRing, pObject, kRingName, kRingColor);
}

void UFocusNavigator::next() {
  const std::vector<GameObject*> all = focusables();
  if (all.empty()) return setFocused(nullptr);
  const auto it = std::find(all.begin(), all.end(), focused());
  setFocused(it == all.end() || it + 1 == all.end() ? all.front() : *(it + 1));
}

void UFocusNavigator::previous() {
  const std::vector<GameObject*> all = focusables();
  if (all.empty()) return setFocused(nullptr);
  const auto it = std::find(all.begin(), all.end(), focused());
  setFocused(it == all.end() || it == all.begin() ? all.back() : *(it - 1));
}

void UFocusNavigator::move(int dx, int dy) {
  const std::vector<GameObject*> all = focusables();
  if (std::find(all.begin(), all.end(), focused()) == all.end()) {
    setFocused(all.empty() ? nullptr : all.front());
    return;
  }
  const engine::Vec2 from = centreOf(*focused());
  GameObject* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (GameObject* o : all) {
    if (o == focused()) continue;
    const engine::Vec2 to = centreOf(*o);
    const float along =
        (to.x - from.x) * static_cast<float>(dx) + (to.y - from.y) * static_cast<float>(dy);
    if (along <= 1.0f) continue;  // not that way
    const float across = std::abs((to.x - from.x) * static_cast<float>(dy)) +
                         std::abs((to.y - from.y) * static_cast<float>(dx));
    const float score = along + 2.0f * across;  // keep to the line of the move
    if (score < bestScore) bestScore = score, best = o;
  }
  if (best) setFocused(best);
}

void UFocusNavigator::press() {
  GameObject* target = focused();
  if (!target || !target->activeInHierarchy()) return;
  if (isDraggable(*target)) {
    if (!picked()) {
      mPicked = engine::Handle<GameObject>(target);
      placeRing(world(), mPickRing, target, kPickRingName, kPickColor);
    } else if (picked() == target) {
      cancelPick();
    } else {
      dragPickedTo(*target);
    }
    return;
  }
  const engine::Vec2 c = centreOf(*target);
  world().pushInput(engine::PointerEvent{engine::PointerPhase::Down, c.x, c.y});
  world().pushInput(engine::PointerEvent{engine::PointerPhase::Up, c.x, c.y});
}

void UFocusNavigator::cancelPick() {
  mPicked = engine::Handle<GameObject>();
  placeRing(world(), mPickRing, nullptr, kPickRingName, kPickColor);
}

// Press on the picked object, move in steps to the target's centre, release there: what a
// player's drag sends. The focus follows the picked object to its new place.
void UFocusNavigator::dragPickedTo(GameObject& pTarget) {
  GameObject* from = picked();
  const engine::Vec2 a = centreOf(*from), b = centreOf(pTarget);
  world().pushInput(engine::PointerEvent{engine::PointerPhase::Down, a.x, a.y});
  for (int i = 1; i <= kDragSteps; ++i) {
    const float t = static_cast<float>(i) / kDragSteps;
    world().pushInput(engine::PointerEvent{engine::PointerPhase::Move, a.x + (b.x - a.x) * t,
                                           a.y + (b.y - a.y) * t});
  }
  world().pushInput(engine::PointerEvent{engine::PointerPhase::Up, b.x, b.y});
  cancelPick();
  setFocused(from);
}

void UFocusNavigator::onKeyDown(engine::Key pKey) {
  using engine::Key;
  switch (pKey) {
    case Key::Tab: {
      const engine::Input& input = world().input();
      const bool shift = input.getKey(Key::LeftShift) || input.getKey(Key::RightShift);
      return shift ? previous() : next();
    }
    case Key::Left:
      return move(-1, 0);
    case Key::Right:
      return move(1, 0);
    case Key::Up:
      return move(0, -1);
    case Key::Down:
      return move(0, 1);
    case Key::Return:
    case Key::Space:
    case Key::KeypadEnter:
      return press();
    case Key::Escape:
      return escape();
    default:
      return;
  }
}

void UFocusNavigator::escape() {
  if (picked()) return cancelPick();
  const std::vector<GameObject*> all = focusables();
  for (GameObject* o : all) {
    if (o->name() == kBackName) {
      setFocused(o);
      press();
      return;
    }
  }
  // No return button to reach: a message with one button, or a screen left by a touch
  // anywhere, is closed by its only control.
  if (all.size() == 1) {
    setFocused(all.front());
    press();
  }
}

void UFocusNavigator::onGUI() {
  // The focused control may have gone with its scene, or been hidden.
  if (mFocused && !mFocused->activeInHierarchy()) setFocused(nullptr);
  if (!mFocused && mRing) setFocused(nullptr);
  if (mPickRing && (!mPicked || !mPicked->activeInHierarchy())) cancelPick();
}

}  // namespace Assets::Scripts::UUtility
