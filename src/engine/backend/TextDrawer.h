// Draws DrawText items on an SDL_Renderer. A text is laid out once (the lines are kept per
// text, size and width) and each line is made into a white texture of its own, kept per line
// and tinted when drawn, so a text typed letter by letter only makes its last line anew.
// Glyphs are made at the size they show on screen, so large windows get sharp text.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/FontSet.h"
#include "engine/backend/TextLayout.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextDrawer {
 public:
  // `renderer` is not owned and must outlive this object.
  TextDrawer(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts);
  ~TextDrawer();
  TextDrawer(const TextDrawer&) = delete;
  TextDrawer& operator=(const TextDrawer&) = delete;

  void draw(const DrawText& item, std::uint64_t frame);
  // Drops layouts and line textures not used for a while (call now and then).
  void sweep(std::uint64_t frame);

  std::size_t cachedLayouts() const { return layouts_.size(); }
  std::size_t cachedLines() const { return lines_.size(); }
  std::size_t cachedPixels() const { return pixels_; }

 private:
  struct LayoutKey {
    std::string utf8;
    int pixelSize;
    int wrapWidth;
    auto operator<=>(const LayoutKey&) const = default;
  };
  struct Layout {
    std::vector<TextLine> lines;
    unsigned faces = 0;  // bit set of the faces the text uses
    int lineSkip = 0;
    int ascent = 0;
    int width = 0;
    int height = 0;
    bool drawable = true;
    std::uint64_t lastUsed = 0;
  };
  struct LineKey {
    std::string utf8;
    int pixelSize;
    unsigned faces;
    auto operator<=>(const LineKey&) const = default;
  };
  struct LineTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };
  using Lines = std::map<LineKey, LineTexture>;

  Layout& layout(const LayoutKey& key, std::uint64_t frame);
  LineTexture& lineTexture(const TextLine& line, const LayoutKey& key, const Layout& layout,
                           std::uint64_t frame);
  SDL_Texture* renderLine(const TextLine& line, int pixelSize, const Layout& layout);
  void evictLines(std::size_t targetPixels, std::uint64_t frame);
  Lines::iterator eraseLine(Lines::iterator it);

  SDL_Renderer* renderer_;
  std::shared_ptr<FontSet> fonts_;
  std::map<LayoutKey, Layout> layouts_;
  Lines lines_;
  std::size_t pixels_ = 0;  // of the line textures kept
};

}  // namespace engine
