// Scene objects: the tree, active flags, components and deferred destruction.
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/world/World.h"

namespace engine {

// Keeps the scene tree: each object sits in exactly one owning list, its parent's children or the
// world's top-level list, and ownerList() picks which. Moves and reorderings shift the owning
// pointer between or within these lists. Changes of the effective active state go to the world's
// lifecycle, which runs the component hooks, so the tree must already be in its new shape when
// that call is made.
GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->active_) return false;
  }
  return true;
}

void GameObject::setActive(bool active) {
  if (active_ == active) return;
  // Under an inactive parent the effective state cannot change, so only the flag is stored;
  // activating the parent later wakes this object.
  const bool parentActive = !parent_ || parent_->activeInHierarchy();
  active_ = active;
  if (!parentActive) return;
  if (active) {
    world_->lifecycle().activate(*this);
  } else {
    world_->lifecycle().deactivate(*this);
  }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::ownerList() {
  return parent_ ? parent_->children_ : world_->roots_;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == parent_) {
    // Naming the current parent again still moves the object to the end of its siblings; a
    // top-level object given null stays where it is.
    if (parent) setAsLastSibling();
    return;
  }
  // Climbing from the new parent must not meet this object, or the subtree would own itself and be
  // cut off from the world.
  for (const GameObject* p = parent; p; p = p->parent_) {
    if (p == this) {
      Log::error("setParent: '" + path() + "' cannot become a child of its own descendant");
      return;
    }
  }
  if (parent && &parent->world() != world_) {
    Log::error("setParent: '" + path() + "' and its new parent belong to different worlds");
    return;
  }
  // Active state, world position and scene name all depend on the ancestors, so they are read
  // before the parent changes.
  const bool wasActive = activeInHierarchy();
  const Vec3 worldPos = transform_.position();
  const std::string scene = sceneName();
  auto& from = ownerList();
  auto it =
      std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  // Ownership is taken out before the erase, which would otherwise destroy this object in the
  // middle of its own method.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  parent_ = parent;
  // Persistence and scene name are kept on top-level objects. A child moved to the top takes over
  // the scene name of its former top-level object.
  persistent_ = persistent_ && !parent;
  scene_ = parent ? std::string() : scene;
  ownerList().push_back(std::move(self));
  if (keepWorldPosition) transform_.setPosition(worldPos);
  const bool nowActive = activeInHierarchy();
  // Hooks run only when the effective state differs, so a move between two active parents triggers
  // none.
  if (wasActive && !nowActive) world_->lifecycle().deactivate(*this);
  if (!wasActive && nowActive) world_->lifecycle().activate(*this);
}

GameObject* GameObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

GameObject* GameObject::findPath(std::string_view path) const {
  const GameObject* at = this;
  while (at) {
    const std::size_t slash = path.find('/');
    // For "A/B" the first pass finds A and leaves "B". On the last step slash is npos, and substr
    // takes all that remains.
    at = at->findChild(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

GameObject& GameObject::addChild(std::string name) {
  return world_->createObject(std::move(name), this);
}

std::size_t GameObject::siblingIndex() const {
  const auto& list = const_cast<GameObject*>(this)->ownerList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return i;
  }
  return 0;
}

void GameObject::setSiblingIndex(std::size_t index) {
  auto& list = ownerList();
  const std::size_t from = siblingIndex();
  // The list contains this object, so size() - 1 cannot wrap around.
  index = std::min(index, list.size() - 1);
  if (from == index) return;
  std::unique_ptr<GameObject> self = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  // The index is the final position, counted after the removal: moving A to 2 in A, B, C, D gives
  // B, C, A, D.
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::setAsLastSibling() { setSiblingIndex(ownerList().size() - 1); }

void GameObject::setAsFirstSibling() { setSiblingIndex(0); }

void GameObject::attach(std::unique_ptr<Component> component) {
  // The owner must be set before the lifecycle is told, because awake may run within that call and
  // use it.
  component->gameObject_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  world_->lifecycle().componentAttached(ref);
}

void GameObject::destroy() { world_->destroy(*this); }

bool GameObject::isBeingDestroyed() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (o->destroyPending_) return true;
  }
  return false;
}

const std::string& GameObject::sceneName() const {
  const GameObject* top = this;
  while (top->parent_) top = top->parent_;
  return top->scene_;
}

std::string GameObject::path() const {
  std::string out;
  // The climb goes from leaf to top, so each name is put in front of the text so far.
  for (const GameObject* o = this; o; o = o->parent_) out.insert(0, "/" + o->name_);
  return out;
}

}  // namespace engine
