// Translating the marked texts of whatever scene shows, when its texts changed.
#include "toolkit/localization/USceneTextTranslator.h"

#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "toolkit/localization/S_LanguageScript.h"

namespace Assets::Scripts::UUtility {

void USceneTextTranslator::awake() { world().dontDestroyOnLoad(gameObject()); }

void USceneTextTranslator::onGUI() {
  if (engine::ui::Text::changeCount() == mSeenChanges) return;
  if (S_LanguageScript* translator = S_LanguageScript::getInstance();
      translator && translator->getIsLoad())
    translator->replaceAllText_UnderCanvas();
  mSeenChanges = engine::ui::Text::changeCount();  // the translation's own changes are seen
}

}  // namespace Assets::Scripts::UUtility
