// The how-to scene's one action.
#include "game/scene/SceneHowToScript.h"

#include "toolkit/lookup/USceneUtil.h"

namespace Assets::Scripts::AView {

void SceneHowToScript::OnPointerUpDelegate(engine::PointerEventData&) { onClick_ButtonReturn(); }

void SceneHowToScript::onClick_ButtonReturn() { UUtility::USceneUtil::loadScene("SceneMenu"); }

}  // namespace Assets::Scripts::AView
