// Template copies through UTemplateCopy; the handles are dropped on purpose.
#include "toolkit/skeleton/InstantiateTemplate.h"

#include "toolkit/lifetime/UTemplateCopy.h"

namespace Assets::Scripts::UUtility {

void InstantiateTemplate::bornObjectByPrefabPath() {
  UTemplateCopy::atOrigin(world(), kTankPrefabPath);
}

void InstantiateTemplate::bornObjectByPrefabObject(
    std::string pName, const engine::Resources::TemplateBuilder& pPrefabObject) {
  UTemplateCopy::atOrigin(world(), std::move(pName), pPrefabObject);
}

}  // namespace Assets::Scripts::UUtility
