// Component basics: owner access, enabling, and a readable type name.
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/world/World.h"

namespace engine {

// This and the two accessors below dereference the owner, which GameObject::attach() sets, so they
// must not be used in a component's constructor.
Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

World& Component::world() const { return gameObject_->world(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before attachment only the flag is stored; the wake that follows attachment reads it.
  if (gameObject_) gameObject_->world().lifecycle().enabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyPending_ && gameObject_ && gameObject_->activeInHierarchy();
}

std::string Component::typeName() const {
  // typeid on a polymorphic object gives the most derived class, not Component.
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangler returns a malloc'ed buffer, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string full = status == 0 && demangled ? demangled.get() : mangled;
  // "engine::Image" becomes "Image".
  const std::size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
