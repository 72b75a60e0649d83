// Focus ring, key handling and spatial moves between focusable controls.
#include "toolkit/focus/UFocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/PointerHandler.h"
#include "engine/script/SceneProbe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Raycaster.h"
#include "engine/world/World.h"

namespace Assets::Scripts::UUtility {

namespace {

using engine::GameObject;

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

// Decided by the control, not by how it looks: a fully see-through button a press reaches
// (a map place drawn on the map below it) takes the focus as it takes the press.
bool takesPresses(const GameObject& o) {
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
  if (!o.activeInHierarchy()) return;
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

bool hasRaycastTarget(const GameObject& o) {
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    const auto* g = dynamic_cast<const engine::ui::Graphic*>(o.componentAt(i));
    if (g && g->enabled() && g->raycastTarget()) return true;
  }
  return false;
}

// Grows `area` by the children whose presses go to `o` (pictures that catch the pointer and
// take no presses of their own, as a map place's name plate).
void addPressedChildren(const GameObject& o, engine::RectF& area) {
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    const GameObject& c = *o.child(i);
    if (!c.activeInHierarchy() || takesPresses(c)) continue;
    if (hasRaycastTarget(c)) {
      const engine::RectF r = engine::designRect(c);
      const float right = std::max(area.x + area.w, r.x + r.w);
      const float bottom = std::max(area.y + area.h, r.y + r.h);
      area.x = std::min(area.x, r.x);
      area.y = std::min(area.y, r.y);
      area.w = right - area.x;
      area.h = bottom - area.y;
    }
    addPressedChildren(c, area);
  }
}

// Where a press reaches the object: its centre, else a point between the centre and a
// corner, with nothing drawn over it (an open message, a shade) taking the press first.
std::optional<engine::Vec2> pressPoint(const engine::World& world, const GameObject& o) {
  const engine::RectF r = engine::designRect(o);
  const float screenH = static_cast<float>(world.screen().height());
  constexpr float kAt[5][2] = {
      {0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
  for (const auto& at : kAt) {
    const engine::Vec2 design{r.x + r.w * at[0], r.y + r.h * at[1]};
    const engine::Vec2 screen{design.x, screenH - design.y};
    for (const GameObject* hit = engine::ui::raycastTop(world, screen); hit; hit = hit->parent())
      if (hit == &o) return design;
  }
  return std::nullopt;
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
  mRing.hide(world());
  mPickRing.hide(world());
}

std::vector<GameObject*> UFocusNavigator::focusables() const {
  std::vector<GameObject*> out;
  engine::World& w = const_cast<UFocusNavigator*>(this)->world();
  for (std::size_t i = 0; i < w.rootCount(); ++i) {
    GameObject* root = w.root(i);
    if (root->getComponent<engine::ui::Canvas>()) collect(*root, out);
  }
  std::erase_if(out, [&w](GameObject* o) { return !pressPoint(w, *o); });
  std::stable_sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) {
    const engine::RectF ra = engine::designRect(*a), rb = engine::designRect(*b);
    if (std::abs(ra.y - rb.y) > 1.0f) return ra.y < rb.y;
    return ra.x < rb.x;
  });
  return out;
}

engine::RectF UFocusNavigator::pressArea(const GameObject& pObject) {
  engine::RectF area = engine::designRect(pObject);
  addPressedChildren(pObject, area);
  return area;
}

void UFocusNavigator::setFocused(GameObject* pObject) {
  mFocused = engine::Handle<GameObject>(pObject);
  placeRings();
}

// Both rings follow their targets every frame (a piece moves, a place's plate grows).
void UFocusNavigator::placeRings() {
  for (auto [ring, target] : {std::pair{&mRing, focused()}, std::pair{&mPickRing, picked()}}) {
    if (target && target->activeInHierarchy()) {
      const engine::RectF area = pressArea(*target);
      ring->show(world(), &area);
    } else {
      ring->hide(world());
    }
  }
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
      placeRings();
    } else if (picked() == target) {
      cancelPick();
    } else {
      dragPickedTo(*target);
    }
    return;
  }
  const std::optional<engine::Vec2> at = pressPoint(world(), *target);
  if (!at) return;
  world().pushInput(engine::PointerEvent{engine::PointerPhase::Down, at->x, at->y});
  world().pushInput(engine::PointerEvent{engine::PointerPhase::Up, at->x, at->y});
}

void UFocusNavigator::cancelPick() {
  mPicked = engine::Handle<GameObject>();
  placeRings();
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
  if (mFocused && !mFocused->activeInHierarchy()) mFocused = engine::Handle<GameObject>();
  if (mPicked && !mPicked->activeInHierarchy()) mPicked = engine::Handle<GameObject>();
  placeRings();
}

}  // namespace Assets::Scripts::UUtility
