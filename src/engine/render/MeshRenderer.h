// Draws its object's mesh with a material colour: a 3D text mesh on the same object, or
// else a flat quad of `quadSize` world units centred on the object.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() : material_(std::make_shared<Material>()) {}
  Material& material() { return *material_; }
  const Material& material() const { return *material_; }
  void setSharedMaterial(std::shared_ptr<Material> material) {
    if (material) material_ = std::move(material);
  }
  Vec2 quadSize() const { return quadSize_; }
  void setQuadSize(Vec2 size) { quadSize_ = size; }

 private:
  std::shared_ptr<Material> material_;
  Vec2 quadSize_{1.0f, 1.0f};
};

}  // namespace engine
