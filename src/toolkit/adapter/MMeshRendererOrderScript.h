// Places its object's mesh (a 3D text, say) among sprites: a sorting layer, when one is
// named, and an order within the layer, when it is not 0; applied before the first frame
// and on every GUI pass while P_IsRejustedOnGUI is set.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::UUtility {

class MMeshRendererOrderScript : public engine::Behaviour {
 public:
  bool P_IsRejustedOnGUI = true;
  std::string P_SortingLayerName;
  std::int32_t P_SortingOrder = 0;

 protected:
  void awake() override { mMeshRenderer = getComponent<engine::MeshRenderer>(); }
  void start() override { apply(); }
  void onGUI() override {
    if (P_IsRejustedOnGUI) apply();
  }

 private:
  void apply() {
    if (!mMeshRenderer) return;
    if (!P_SortingLayerName.empty()) mMeshRenderer->setSortingLayerName(P_SortingLayerName);
    if (P_SortingOrder != 0) mMeshRenderer->setSortingOrder(P_SortingOrder);
  }

  engine::Handle<engine::MeshRenderer> mMeshRenderer;
};

}  // namespace Assets::Scripts::UUtility
