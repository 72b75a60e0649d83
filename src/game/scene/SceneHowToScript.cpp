// The how-to scene's reading of its steps and its one action.
#include "game/scene/SceneHowToScript.h"

#include "toolkit/localization/S_VoiceScript.h"
#include "toolkit/lookup/USceneUtil.h"

namespace Assets::Scripts::AView {

void SceneHowToScript::start() {
  std::string steps;
  for (const char* step : kSteps) steps += std::string(step) + "\n";
  UUtility::S_VoiceScript::say(world(), steps);
}

void SceneHowToScript::OnPointerUpDelegate(engine::PointerEventData&) { onClick_ButtonReturn(); }

void SceneHowToScript::onClick_ButtonReturn() { UUtility::USceneUtil::loadScene("SceneMenu"); }

}  // namespace Assets::Scripts::AView
