// Scenes by name, each a builder function that creates the scene's top-level objects in
// the world (with their children, components and bindings), reading top to bottom like the
// tree it makes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

class SceneRegistry {
 public:
  using Builder = std::function<void(World&)>;

  void add(std::string name, Builder builder) { scenes_[std::move(name)] = std::move(builder); }
  bool contains(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }
  const Builder* find(std::string_view name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : &it->second;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [name, builder] : scenes_) out.push_back(name);
    return out;
  }

 private:
  std::map<std::string, Builder, std::less<>> scenes_;
};

}  // namespace engine
