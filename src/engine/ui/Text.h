// A UI text: UTF-8, a font size in design pixels, an alignment inside the object's
// rectangle and a colour. With rich text on, markup tags (<b>, <color=...>) are not drawn.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class Text : public Graphic {
 public:
  Text() : Graphic(false) { noteChange(); }
  explicit Text(std::string text, int fontSize = 24)
      : Graphic(false), text_(std::move(text)), fontSize_(fontSize) {
    noteChange();
  }

  const std::string& text() const { return text_; }
  void setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    noteChange();
  }
  // Counts the texts (and drop-down captions) made or changed in any world, so that a
  // translator looks at a scene's texts again only when there is something new to see.
  static std::uint64_t changeCount() { return changes_; }
  static void noteChange() { ++changes_; }
  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { fontSize_ = size; }
  TextAlign alignment() const { return alignment_; }
  void setAlignment(TextAlign align) { alignment_ = align; }
  bool richText() const { return richText_; }
  void setRichText(bool on) { richText_ = on; }
  // What is drawn: the text, without markup when rich text is on.
  std::string displayText() const;

 private:
  std::string text_;
  int fontSize_ = 24;
  TextAlign alignment_ = TextAlign::UpperLeft;
  bool richText_ = true;
  static inline std::uint64_t changes_ = 0;
};

}  // namespace engine::ui
