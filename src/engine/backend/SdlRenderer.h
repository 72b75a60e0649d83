// Draws an engine::DrawList on an SDL_Renderer: sprites (source rect, rotation, tint), boxes
// and UTF-8 text (through TextDrawer). Keeps one texture per Texture id, dropped once the
// image is gone; opaque pictures are copied rather than blended, which looks the same.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>

#include "engine/backend/FontSet.h"
#include "engine/backend/TextDrawer.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderer {
 public:
  // `renderer` is not owned and must outlive this object.
  SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Clears to the frame's colour (unless its first item covers every pixel) and draws its
  // items back to front (does not present).
  void draw(const DrawList& frame);
  // Draws the frame again only inside `regions` (target pixels) over the pixels of the frame
  // before, which the target keeps; `changedRegions` says where (does not present).
  void drawRegions(const DrawList& frame, const std::vector<SDL_Rect>& regions);
  // One drawn pixel per target pixel, over the whole target (no stretching, no letterbox).
  bool drawsPixelForPixel() const;

  std::size_t cachedImages() const { return images_.size(); }
  const TextDrawer& text() const { return text_; }

 private:
  struct ImageEntry {
    std::weak_ptr<const Texture> image;
    SDL_Texture* texture = nullptr;  // null for a picture that cannot be drawn
    bool opaque = false;             // every pixel's alpha is 255
    int mode = 1;                    // the texture's SDL_BlendMode (starts as blending)
  };

  // An opaque picture copied over the whole target first makes clearing it needless.
  bool firstItemCoversTarget(const DrawList& frame);
  // The topmost opaque upright picture that copies most of `region`, and the part of the
  // region it hides; no index (past the end) when there is none.
  struct Cover {
    std::size_t index = static_cast<std::size_t>(-1);
    std::optional<SDL_Rect> hidden;
  };
  Cover topmostCover(const DrawList& frame, const SDL_Rect& region);
  void drawItems(const DrawList& frame);
  void drawItem(const DrawItem& item);
  // The item clipped to `clip`, when it may touch it.
  void drawItemIn(const DrawItem& item, const SDL_Rect& clip);
  void drawSprite(const DrawSprite& item);
  void drawRect(const DrawRect& item);
  ImageEntry* imageTexture(const std::shared_ptr<const Texture>& image);
  void sweep();

  SDL_Renderer* renderer_;
  // SDL's software renderer keeps a texture as a surface it lets one write into, so a picture
  // is converted straight into it; for the others it goes through a converted copy.
  bool writesIntoTextures_ = false;
  std::unordered_map<std::uint64_t, ImageEntry> images_;
  TextDrawer text_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
