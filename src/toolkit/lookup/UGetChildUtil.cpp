// The direct-child search every lookup rests on.
#include "toolkit/lookup/UGetChildUtil.h"

namespace Assets::Scripts::UUtility {

// Compares direct children in index order and returns the first match, so a later sibling with the
// same name is never reached; accepting a null parent lets calls be nested.
engine::GameObject* UGetChildUtil::getChildGameObject(const engine::GameObject* pGameObject,
                                                      std::string_view pChildName) {
  if (!pGameObject) return nullptr;
  for (std::size_t index = 0; index < pGameObject->childCount(); ++index) {
    engine::GameObject* child = pGameObject->child(index);
    if (child->name() == pChildName) return child;
  }
  return nullptr;
}

}  // namespace Assets::Scripts::UUtility
