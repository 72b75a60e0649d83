// Copies of templates placed as a scene utility wants them: at the world origin with no
// rotation, whatever place the template gives its root.
#pragma once

#include <string>
#include <string_view>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"

namespace Assets::Scripts::UUtility {

class UTemplateCopy {
 public:
  UTemplateCopy() = delete;

  // The packaged template at that path; null, with the engine's logged error, when there is
  // no such template.
  static engine::GameObject* atOrigin(engine::World& pWorld, std::string_view pPrefabPath);
  // A template the caller holds, its copy named pName.
  static engine::GameObject* atOrigin(engine::World& pWorld, std::string pName,
                                      const engine::Resources::TemplateBuilder& pPrefabObject);
};

}  // namespace Assets::Scripts::UUtility
