// Draws an engine::DrawList on an SDL_Renderer: sprites (source rect, rotation, tint), boxes
// and UTF-8 text. Keeps one texture per Image id (dropped once the image is gone) and one per
// laid-out text (dropped when unused for a while); text is drawn white and tinted.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/backend/FontSet.h"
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

  // Clears to the frame's colour and draws its items back to front (does not present).
  void draw(const DrawList& frame);

  std::size_t cachedImages() const { return mImages.size(); }
  std::size_t cachedTexts() const { return mTexts.size(); }

 private:
  struct ImageEntry {
    std::weak_ptr<const Image> image;
    SDL_Texture* texture = nullptr;  // null for a picture that cannot be drawn
  };
  struct TextKey {
    std::string utf8;
    int pixelSize;
    int wrapWidth;
    int column;  // 0 left, 1 centre, 2 right
    auto operator<=>(const TextKey&) const = default;
  };
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };

  void drawSprite(const DrawSprite& item);
  void drawRect(const DrawRect& item);
  void drawText(const DrawText& item);
  SDL_Texture* imageTexture(const std::shared_ptr<const Image>& image);
  const TextEntry& textTexture(const TextKey& key);
  SDL_Texture* renderBlock(const TextKey& key, int& width, int& height);
  void sweep();

  SDL_Renderer* mRenderer;
  std::shared_ptr<FontSet> mFonts;
  std::unordered_map<std::uint64_t, ImageEntry> mImages;
  std::map<TextKey, TextEntry> mTexts;
  std::uint64_t mFrame = 0;
};

}  // namespace engine
