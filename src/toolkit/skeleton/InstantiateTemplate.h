// The skeleton of a behaviour that creates objects from templates, at the world origin
// with no rotation: the packaged tank template by path, or a template it is given. The
// copies are not kept; a behaviour written from it calls these where it needs them.
#pragma once

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::UUtility {

class InstantiateTemplate : public engine::Behaviour {
 public:
  static constexpr const char* kTankPrefabPath = "PrefabObject/ThisGame/Boss/TankObject";

 protected:
  void bornObjectByPrefabPath();
  void bornObjectByPrefabObject(std::string pName,
                                const engine::Resources::TemplateBuilder& pPrefabObject);
};

}  // namespace Assets::Scripts::UUtility
