// Focus ring, key handling and spatial moves between focusable controls.
#include "toolkit/focus/UFocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/InputEvent.h"
#include "engine/input/PointerHandler.h"
#include "engine/script/SceneProbe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"

namespace Assets::Scripts::UUtility {

namespace {

using engine::GameObject;

constexpr float kRingThickness = 4.0f;  // design pixels
constexpr float kRingPad = 3.0f;
constexpr engine::Color kRingColor{1.0f, 0.78f, 0.1f, 1.0f};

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
                    handler->handlesPointer(engine::PointerEventType::Down)))
      return true;
  }
  return false;
}

void collect(GameObject& o, std::vector<GameObject*>& out) {
  if (!o.activeInHierarchy() || o.name() == UFocusNavigator::kRingName) return;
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
  std::stable_sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) {
    const engine::RectF ra = engine::designRect(*a), rb = engine::designRect(*b);
    if (std::abs(ra.y - rb.y) > 1.0f) return ra.y < rb.y;
    return ra.x < rb.x;
  });
  return out;
}

void UFocusNavigator::setFocused(GameObject* pObject) {
  mFocused = engine::Handle<GameObject>(pObject);
  placeRing();
}

void UFocusNavigator::next() {
  const std::vector<GameObject*> all = focusables();
  if (all.empty()) return setFocused(nullptr);
  const auto it = std::find(all.begin(), all.end(), focused());
  setFocused(it == all.end() || it + 1 == all.end() ? all.front() : *(it + 1));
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
  if (!focused() || !focused()->activeInHierarchy()) return;
  const engine::Vec2 c = centreOf(*focused());
  engine::InputEvent e;
  e.x = c.x;
  e.y = c.y;
  e.kind = engine::InputKind::PointerDown;
  world().pushInput(e);
  e.kind = engine::InputKind::PointerUp;
  world().pushInput(e);
}

void UFocusNavigator::onKeyDown(const std::string& key) {
  if (key == "Tab") {
    next();
  } else if (key == "Left") {
    move(-1, 0);
  } else if (key == "Right") {
    move(1, 0);
  } else if (key == "Up") {
    move(0, -1);
  } else if (key == "Down") {
    move(0, 1);
  } else if (key == "Return" || key == "Space" || key == "Keypad Enter") {
    press();
  } else if (key == "Escape") {
    for (GameObject* o : focusables()) {
      if (o->name() == kBackName) {
        setFocused(o);
        press();
        return;
      }
    }
  }
}

void UFocusNavigator::onGUI() {
  // The focused control may have gone with its scene, or been hidden.
  if (mFocused && !mFocused->activeInHierarchy()) setFocused(nullptr);
  if (!mFocused && mRing) setFocused(nullptr);
}

// Four bars just outside the focused object's rectangle, as its children so they follow it
// and draw over it; they take no pointer events.
void UFocusNavigator::placeRing() {
  GameObject* target = focused();
  if (!target) {
    if (mRing) world().destroy(*mRing);
    mRing = engine::Handle<GameObject>();
    return;
  }
  if (!mRing) {
    GameObject& ring = target->addChild(kRingName);
    for (int i = 0; i < 4; ++i) {
      auto& bar = ring.addChild("Bar").addComponent<engine::ui::Image>();
      bar.setColor(kRingColor);
      bar.setRaycastTarget(false);
    }
    mRing = engine::Handle<GameObject>(&ring);
  } else if (mRing->parent() != target) {
    mRing->setParent(target, false);
  }
  const engine::RectF r = target->transform().localRect();
  const engine::Vec2 scale = target->transform().lossyScale();
  const float tx = kRingThickness / std::max(std::abs(scale.x), 0.01f);
  const float ty = kRingThickness / std::max(std::abs(scale.y), 0.01f);
  const float px = kRingPad / std::max(std::abs(scale.x), 0.01f);
  const float py = kRingPad / std::max(std::abs(scale.y), 0.01f);
  const float left = r.x - px - tx, right = r.x + r.w + px + tx;
  const float bottom = r.y - py - ty, top = r.y + r.h + py + ty;
  mRing->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
  mRing->transform().setSize({0.0f, 0.0f});
  struct Bar {
    float x, y, w, h;
  };
  const Bar bars[4] = {{left, top - ty, right - left, ty},
                       {left, bottom, right - left, ty},
                       {left, bottom, tx, top - bottom},
                       {right - tx, bottom, tx, top - bottom}};
  for (int i = 0; i < 4; ++i) {
    engine::Transform& t = mRing->child(static_cast<std::size_t>(i))->transform();
    t.setPivot({0.0f, 0.0f});
    t.setLocalPosition({bars[i].x, bars[i].y, 0.0f});
    t.setSize({bars[i].w, bars[i].h});
  }
}

}  // namespace Assets::Scripts::UUtility
