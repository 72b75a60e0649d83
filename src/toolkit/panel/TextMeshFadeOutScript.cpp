// The wait-then-fade timeline of a 3D text.
#include "toolkit/panel/TextMeshFadeOutScript.h"

#include "engine/render/MeshRenderer.h"
#include "engine/world/World.h"

namespace Assets::Scripts::UUtility {

// Changes a 3D text at once, then runs a timeline that waits pWaitSeconds and fades the material
// to zero alpha over pFadeOutSeconds. Both components are looked up in awake(); without a renderer
// the text still changes but nothing fades.
void TextMeshFadeOutScript::awake() {
  mTextMesh = getComponent<engine::TextMesh>();
  if (auto* renderer = getComponent<engine::MeshRenderer>()) mMaterial = &renderer->material();
}

void TextMeshFadeOutScript::showFadeOut(const std::string& pText, float pWaitSeconds,
                                        float pFadeOutSeconds) {
  if (mTextMesh) mTextMesh->setText(pText);
  if (!mMaterial) return;
  world()
      .tweens()
      .timeline()
      ->appendInterval(pWaitSeconds)
      .append(engine::Tween::fadeMaterial(*mMaterial, 0.0f, pFadeOutSeconds));
}

}  // namespace Assets::Scripts::UUtility
