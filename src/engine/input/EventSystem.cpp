// Pointer event dispatch to UI handlers.
#include "engine/input/EventSystem.h"

#include "engine/input/PointerHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Raycaster.h"
#include "engine/world/World.h"

namespace engine {
namespace {

// A group alpha that is not interactable shuts its subtree off from handlers.
bool interactable(const GameObject& object) {
  // The walk starts at the object itself and goes on to the root, so one closed group anywhere
  // above is enough, whatever the groups nearer to the object say.
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (const auto* g = o->getComponent<ui::CanvasGroup>(); g && !g->interactable()) return false;
  }
  return true;
}

// Answers for a single object, without looking at its parents or their groups. A failed cast
// leaves h null and is tested first, so the component is asked for its state only when it is a
// handler.
PointerHandler* handlerOn(const GameObject& object, PointerEventType type) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    Component* c = object.componentAt(i);
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (h && c->isActiveAndEnabled() && h->handlesPointer(type)) return h;
  }
  return nullptr;
}

}  // namespace

// The nearest object with a handler settles the search: when a group shuts it off the result is
// null, not a handler further up. A press on a disabled button therefore does not fall through to
// the panel behind it.
GameObject* EventSystem::handlerFor(GameObject* hit, PointerEventType type) {
  for (GameObject* o = hit; o; o = o->parent()) {
    if (handlerOn(*o, type)) return interactable(*o) ? o : nullptr;
  }
  return nullptr;
}

// A null target is allowed and does nothing, so callers can pass on the result of a handler search
// unchecked.
void EventSystem::send(GameObject* target, PointerEventType type, PointerEventData& data) {
  if (!target || !target->activeInHierarchy()) return;
  // Every handler for this type on the object, as they were when the event arrived.
  std::vector<Handle<Component>> handlers;
  for (std::size_t i = 0; i < target->componentCount(); ++i) {
    Component* c = target->componentAt(i);
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (h && c->isActiveAndEnabled() && h->handlesPointer(type)) handlers.emplace_back(c);
  }
  // One handler may destroy or disable the next, so each is looked up through its handle and
  // tested again just before its call.
  for (const Handle<Component>& hc : handlers) {
    Component* c = hc.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    Lifecycle::guarded(*c, "pointer handler",
                       [&] { dynamic_cast<PointerHandler*>(c)->onPointer(type, data); });
  }
}

void EventSystem::handle(const PointerEvent& event) {
  // Events count y downward from the top, handlers upward from the bottom: with a height of 720,
  // an event at y 700 becomes 20.
  const Vec2 screen{event.x, static_cast<float>(world_.screen().height()) - event.y};
  // The first event of an id creates its state, and the entry stays after the release. Map
  // references survive insertions, so p remains valid if a new id is added meanwhile.
  PointerState& p = pointers_[event.pointerId];
  p.data.pointerId = event.pointerId;
  switch (event.phase) {
    case PointerPhase::Down:
      if (p.down) release(p, screen);  // a lost release: finish the old press first
      press(p, screen);
      break;
    case PointerPhase::Move:
      move(p, screen);
      break;
    case PointerPhase::Up:
      if (p.down) release(p, screen);
      break;
  }
  // Runs after the dispatch, so p.down already reflects this event. Pointer 0 drives the polled
  // state; another id does so only while it is the sole entry in the map.
  if (event.pointerId == 0 || pointers_.size() == 1) world_.input().pointer(screen, p.down);
}

void EventSystem::press(PointerState& p, Vec2 position) {
  PointerEventData& d = p.data;
  d.position = position;
  d.pressPosition = position;
  d.delta = {};
  d.dragging = false;
  GameObject* hit = ui::raycastTop(world_, position);
  d.hovered = Handle<GameObject>(hit);
  d.pressRaycast = d.hovered;
  p.down = true;

  GameObject* downTarget = handlerFor(hit, PointerEventType::Down);
  GameObject* clickTarget = handlerFor(hit, PointerEventType::Click);
  // Pressing anything but the selected object clears the selection; a button sets it again.
  if (selected() && selected() != downTarget && selected() != clickTarget) setSelected(nullptr);
  // The one rule for who takes a press (and so gets its Up and Click): the nearest Down
  // handler from the hit upward, else the nearest Click handler, else the nearest Up handler.
  GameObject* pressTarget = downTarget    ? downTarget
                            : clickTarget ? clickTarget
                                          : handlerFor(hit, PointerEventType::Up);
  // With a label inside a button that handles only Click, the button is stored here although no
  // Down is sent. The handles are set before the send below, so a Down handler already sees who
  // holds the press and the drag.
  d.pressed = Handle<GameObject>(pressTarget);
  d.dragged = Handle<GameObject>(handlerFor(hit, PointerEventType::Drag));
  if (!d.dragged) d.dragged = Handle<GameObject>(handlerFor(hit, PointerEventType::BeginDrag));
  send(downTarget, PointerEventType::Down, d);
}

void EventSystem::move(PointerState& p, Vec2 position) {
  PointerEventData& d = p.data;
  d.delta = position - d.position;
  d.position = position;
  // A pointer that is not pressed only has its position and delta updated; hovered keeps its
  // earlier value.
  if (!p.down) return;
  d.hovered = Handle<GameObject>(ui::raycastTop(world_, position));
  GameObject* dragged = d.dragged.get();
  if (!dragged) return;
  if (!d.dragging) {
    // Measured from the press point, not from the previous move, so slow movement adds up. With a
    // threshold of 10, an offset of (6, 8) has length 10 and starts the drag, while (6, 7) does
    // not.
    if ((position - d.pressPosition).length() < dragThreshold_) return;
    d.dragging = true;
    // The comparison asks whether this very object handles the type and no group shuts it off;
    // otherwise null is sent, which does nothing. The move that crosses the threshold sends
    // BeginDrag and then goes on to Drag.
    send(handlerFor(dragged, PointerEventType::BeginDrag) == dragged ? dragged : nullptr,
         PointerEventType::BeginDrag, d);
  }
  send(handlerFor(dragged, PointerEventType::Drag) == dragged ? dragged : nullptr,
       PointerEventType::Drag, d);
}

void EventSystem::release(PointerState& p, Vec2 position) {
  PointerEventData& d = p.data;
  d.delta = position - d.position;
  d.position = position;
  // Cleared before any handler runs, so a cancelAll called from one does not release this pointer
  // a second time.
  p.down = false;
  GameObject* hit = ui::raycastTop(world_, position);
  d.hovered = Handle<GameObject>(hit);
  GameObject* pressed = d.pressed.get();
  send(pressed && handlerFor(pressed, PointerEventType::Up) == pressed ? pressed : nullptr,
       PointerEventType::Up, d);
  // Searched after Up was sent, so a Click handler disabled by it no longer counts. Releasing over
  // a child of the pressed button still clicks, because the search climbs to the button.
  GameObject* clickTarget = handlerFor(hit, PointerEventType::Click);
  if (pressed && clickTarget == pressed) send(pressed, PointerEventType::Click, d);
  if (d.dragging) {
    GameObject* dragged = d.dragged.get();
    send(dragged && handlerFor(dragged, PointerEventType::EndDrag) == dragged ? dragged : nullptr,
         PointerEventType::EndDrag, d);
  }
  // Reset last, so the Up, Click and EndDrag handlers can still read whether a drag was under way
  // and which objects were involved.
  d.dragging = false;
  d.pressed.reset();
  d.dragged.reset();
}

// Each press ends at its last known position, so its handlers see a zero delta.
void EventSystem::cancelAll() {
  for (auto& [id, p] : pointers_) {
    if (p.down) release(p, p.data.position);
  }
}

}  // namespace engine
