// The scene-spanning translator: one instance lives on a scene object kept through scene
// changes (a later copy removes its own object). Told a language, it loads that table; on
// request it replaces every text label and drop-down option, on objects tagged "Language"
// below the root canvas (or any object), whose whole text is a key of the table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"
#include "library/core/CEnumLanguage.h"
#include "toolkit/localization/ULocalization.h"

namespace engine {
class GameObject;
namespace ui {
class Dropdown;
class Text;
}  // namespace ui
}  // namespace engine

namespace Assets::Scripts::UUtility {

class S_LanguageScript : public engine::Behaviour {
 public:
  // One option of a marked drop-down list, collected for translation.
  struct OptionData {
    engine::ui::Dropdown* dropdown = nullptr;
    std::size_t index = 0;
  };

  // The live instance; null when no scene has created one.
  static S_LanguageScript* getInstance() { return mInstance.get(); }
  // pKey in the player's language through the live instance (pKey itself while none runs),
  // with its "{0}" replaced by pFill: for texts made in code ("Added to My photos: 2").
  static std::string translate(const std::string& pKey, std::string_view pFill = {});
  // "Language/Tw_En_mml2", ... for the four languages; empty for None or any other value.
  static std::string getResourcePath(CUtility::CEnumLanguage pEnumLanguage);

  // Records the language; loads its table for one of the four languages (translation is on
  // when the table is usable), turns translation off for None, keeping the old table.
  void loadFromResources(CUtility::CEnumLanguage pEnumLanguage);
  void replaceAllText_UnderCanvas();
  // Nothing while no table is loaded, or for a null object.
  void replaceAllText_UnderGameObject(engine::GameObject* pGameObject);
  // Depth first below pGameObject (not itself): marked labels, and each option of marked
  // drop-down lists that have options.
  void getRecursionAll(const engine::GameObject& pGameObject,
                       std::vector<engine::ui::Text*>& pListText,
                       std::vector<OptionData>& pListOptionData) const;
  void replaceText(engine::ui::Text* pText);
  // The translation when a table is loaded and the text is a key, else the text itself.
  std::string getTransferString(const std::string& pOriginString) const;
  // For texts of several lines (a toast "This is lock!\n Try ..."), which a language table
  // cannot hold as one key: the whole text when it is a key, otherwise each line that is a
  // key translated on its own.
  std::string getTransferLines(const std::string& pOriginString) const;

  CUtility::CEnumLanguage getEnumLanguage_Load() const { return mEnumLanguage_Load; }
  bool getIsLoad() const { return mIsLoad; }
  const std::string& getTag() const { return mTag; }

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  static inline engine::Handle<S_LanguageScript> mInstance;
  ULocalization mULocalization;
  CUtility::CEnumLanguage mEnumLanguage_Load = CUtility::CEnumLanguage::None;
  bool mIsLoad = false;
  std::string mTag = "Language";
};

}  // namespace Assets::Scripts::UUtility
