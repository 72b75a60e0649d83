// A named scene object: active flag, tag, transform, an ordered list of owned children and
// owned components. Objects live in a World, which owns the top-level ones; lookups by
// child name and relative path see inactive children too.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class World;

class GameObject : public Tracked {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  GameObject* parent() const { return parent_; }
  // Moves the object under `parent` (null: to the top level), as its last child. With
  // `keepWorldPosition` the world position is kept, otherwise the local one.
  void setParent(GameObject* parent, bool keepWorldPosition = false);
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const;
  // First direct child with exactly this name, inactive ones included.
  GameObject* findChild(std::string_view name) const;
  // Direct-child steps separated by "/" ("GroupBack/ImageFrame/TextTitle").
  GameObject* findPath(std::string_view path) const;
  GameObject& addChild(std::string name);

  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);
  void setAsLastSibling();
  void setAsFirstSibling();

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
    }
    return out;
  }
  // Depth first, this object first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& c : children_) {
      if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }
  std::size_t componentCount() const { return components_.size(); }
  Component* componentAt(std::size_t index) const { return components_[index].get(); }

  // Destroyed at the end of the frame (or of the next frame, when called outside one).
  void destroy();
  bool isDestroyPending() const { return destroyPending_; }
  // This object or one of its parents is waiting to be destroyed.
  bool isBeingDestroyed() const;
  // "/Canvas/PanelToast/GroupBack"
  std::string path() const;
  // The scene the object's top-level object belongs to ("" before any scene was loaded,
  // World::kPersistentSceneName once kept through scene changes).
  const std::string& sceneName() const;

 private:
  friend class World;
  friend class Lifecycle;

  void attach(std::unique_ptr<Component> component);
  std::vector<std::unique_ptr<GameObject>>& ownerList();

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_;
  bool active_ = true;
  bool destroyPending_ = false;
  bool persistent_ = false;  // survives scene changes (top-level objects only)
  std::string scene_;        // top-level objects only
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
  return gameObject_->getComponent<T>();
}

}  // namespace engine
