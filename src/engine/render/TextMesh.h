// A 3D text: a text drawn in world space by the mesh renderer on the same object (whose
// material colour multiplies the text colour). `characterSize` is world units per font pixel.
#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

class TextMesh : public Component {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { fontSize_ = size; }
  float characterSize() const { return characterSize_; }
  void setCharacterSize(float size) { characterSize_ = size; }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  TextAlign anchor() const { return anchor_; }
  void setAnchor(TextAlign anchor) { anchor_ = anchor; }

 private:
  std::string text_;
  int fontSize_ = 24;
  float characterSize_ = 0.05f;
  Color color_;
  TextAlign anchor_ = TextAlign::MiddleCenter;
};

}  // namespace engine
