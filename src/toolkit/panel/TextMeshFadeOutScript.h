// A 3D text that shows a message, waits, then fades out through its mesh renderer's
// material; nothing restores the alpha afterwards.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::UUtility {

class TextMeshFadeOutScript : public engine::Behaviour {
 public:
  void showFadeOut(const std::string& pText, float pWaitSeconds, float pFadeOutSeconds);

 protected:
  void awake() override;

 private:
  engine::Handle<engine::TextMesh> mTextMesh;
  engine::Handle<engine::Material> mMaterial;
};

}  // namespace Assets::Scripts::UUtility
