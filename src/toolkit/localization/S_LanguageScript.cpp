// S_LanguageScript: the singleton's registration, the walk that collects marked texts and
// the replacement by whole-text keys.
#include "toolkit/localization/S_LanguageScript.h"

#include "engine/platform/DeferredAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "toolkit/localization/S_VoiceScript.h"
#include "toolkit/lookup/UCanvasGetUtil.h"

namespace Assets::Scripts::UUtility {

using CUtility::CEnumLanguage;

std::string S_LanguageScript::getResourcePath(CEnumLanguage pEnumLanguage) {
  switch (pEnumLanguage) {
    case CEnumLanguage::English:
      return "Language/Tw_En_mml2";
    case CEnumLanguage::ChineseTraditional:
      return "Language/Tw_Tw_mml2";
    case CEnumLanguage::ChineseSimplified:
      return "Language/Tw_Cn_mml2";
    case CEnumLanguage::Japanese:
      return "Language/Tw_Jp_mml2";
    default:
      // An empty path is the signal loadFromResources uses to turn translation off.
      return {};
  }
}

void S_LanguageScript::awake() {
  // A later copy removes its whole object and returns before registering, so the first instance,
  // with its loaded table, stays the one in use.
  if (mInstance && mInstance.get() != this) {
    world().destroy(gameObject());
    return;
  }
  mInstance = this;
  world().dontDestroyOnLoad(gameObject());
}

void S_LanguageScript::onDestroy() {
  // A duplicate being destroyed must not clear the registration of the instance that is still
  // live.
  if (mInstance.get() == this) mInstance = nullptr;
}

void S_LanguageScript::loadFromResources(CEnumLanguage pEnumLanguage) {
  // Recorded before the path is checked, so getEnumLanguage_Load gives the last language asked for
  // even when no table was loaded for it. Check getIsLoad to know whether translation is on.
  mEnumLanguage_Load = pEnumLanguage;
  const std::string path = getResourcePath(pEnumLanguage);
  if (path.empty()) {
    mIsLoad = false;
    return;
  }
  mIsLoad = mULocalization.loadFromResourcesMml2(path);
  engine::ui::Text::noteChange();  // a new table: every marked text is looked at again
  // the language's voice, where the platform brings it only when asked (the browser)
  if (mIsLoad) engine::fetchDeferredAssets(S_VoiceScript::getVoiceFolder(pEnumLanguage));
}

void S_LanguageScript::replaceAllText_UnderCanvas() {
  replaceAllText_UnderGameObject(UCanvasGetUtil::getCanvas_GameObject());
}

// Works in two passes: the tree is walked first, then the texts are changed. Lookups use the text
// shown at that moment, so a label that is already translated changes again only if its
// translation is itself a key.
void S_LanguageScript::replaceAllText_UnderGameObject(engine::GameObject* pGameObject) {
  if (!mIsLoad || pGameObject == nullptr) return;
  std::vector<engine::ui::Text*> texts;
  std::vector<OptionData> options;
  getRecursionAll(*pGameObject, texts, options);
  for (engine::ui::Text* text : texts) replaceText(text);

  // Options are values of their list: gather each list's new captions, then set them once.
  engine::ui::Dropdown* current = nullptr;
  std::vector<std::string> captions;
  // Hands the gathered captions to the list they belong to. Moving them out is fine because
  // captions is either refilled right afterwards or not used again. Before the first list, current
  // is null and nothing is set.
  auto flush = [&] {
    if (current != nullptr) current->setOptions(std::move(captions));
  };
  // Relies on getRecursionAll adding all options of one list in a row. For A0, A1, B0, reaching B0
  // writes A's captions back and loads B's.
  for (const OptionData& option : options) {
    if (option.dropdown != current) {
      flush();
      current = option.dropdown;
      captions = current->options();
    }
    // The index is valid because captions was copied from the same list the indices were counted
    // on, and no list has been changed since by this loop.
    std::string& caption = captions[option.index];
    if (mULocalization.checkIsContainsKey(caption)) caption = mULocalization.getValue(caption);
  }
  // No later option follows the last list to trigger its write, so it is done here.
  flush();
}

void S_LanguageScript::getRecursionAll(const engine::GameObject& pGameObject,
                                       std::vector<engine::ui::Text*>& pListText,
                                       std::vector<OptionData>& pListOptionData) const {
  for (std::size_t i = 0; i < pGameObject.childCount(); ++i) {
    const engine::GameObject& child = *pGameObject.child(i);
    // The tag decides only whether this child is collected. The walk goes below unmarked children
    // too, so a marked label may sit at any depth.
    const bool marked = child.tag() == mTag;
    if (marked) {
      if (auto* text = child.getComponent<engine::ui::Text>()) pListText.push_back(text);
      if (auto* dropdown = child.getComponent<engine::ui::Dropdown>()) {
        for (std::size_t k = 0; k < dropdown->options().size(); ++k) {
          pListOptionData.push_back({dropdown, k});
        }
      }
    }
    if (child.childCount() > 0) getRecursionAll(child, pListText, pListOptionData);
  }
}

void S_LanguageScript::replaceText(engine::ui::Text* pText) {
  if (!mIsLoad || pText == nullptr) return;
  if (mULocalization.checkIsContainsKey(pText->text())) {
    pText->setText(mULocalization.getValue(pText->text()));
  }
}

std::string S_LanguageScript::getTransferString(const std::string& pOriginString) const {
  if (mIsLoad && mULocalization.checkIsContainsKey(pOriginString)) {
    return mULocalization.getValue(pOriginString);
  }
  return pOriginString;
}

// The key is looked up with its "{0}" still in place, and the fill goes into the result, so a
// translation can put it elsewhere in the sentence. Only the first "{0}" is replaced, and with the
// default empty fill it is simply removed.
std::string S_LanguageScript::translate(const std::string& pKey, std::string_view pFill) {
  const S_LanguageScript* translator = getInstance();
  std::string text = translator ? translator->getTransferString(pKey) : pKey;
  if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, pFill);
  return text;
}

std::string S_LanguageScript::getTransferLines(const std::string& pOriginString) const {
  // Without a table this returns the text unchanged; a key covering the whole text wins over its
  // separate lines.
  if (!mIsLoad || mULocalization.checkIsContainsKey(pOriginString)) {
    return getTransferString(pOriginString);
  }
  std::string result;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = pOriginString.find('\n', start);
    // On the last line end is npos, and the oversized count makes substr run to the end of the
    // text. "A\nB" gives "A", then "B" from start 2. Spaces at the start of a line are part of the
    // key looked up.
    result += getTransferString(pOriginString.substr(start, end - start));
    if (end == std::string::npos) break;
    // Line breaks are put back between the pieces, so the result has as many as the original,
    // apart from those a translation brings itself.
    result += '\n';
    start = end + 1;
  }
  return result;
}

}  // namespace Assets::Scripts::UUtility
