// Translating the marked texts of whatever scene shows, each frame.
#include "toolkit/localization/USceneTextTranslator.h"

#include "engine/world/World.h"
#include "toolkit/localization/S_LanguageScript.h"

namespace Assets::Scripts::UUtility {

void USceneTextTranslator::awake() { world().dontDestroyOnLoad(gameObject()); }

void USceneTextTranslator::onGUI() {
  if (S_LanguageScript* translator = S_LanguageScript::getInstance();
      translator && translator->getIsLoad())
    translator->replaceAllText_UnderCanvas();
}

}  // namespace Assets::Scripts::UUtility
