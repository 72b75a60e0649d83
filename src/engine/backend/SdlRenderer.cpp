// DrawList -> SDL_Renderer, with the picture and text texture caches.
#include "engine/backend/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "engine/backend/BackendLog.h"
#include "engine/backend/ChangedRegions.h"
#include "engine/backend/SpriteGeometry.h"

namespace engine {

namespace {

// With both sides bounded, a row takes at most 65536 bytes and a picture at most 16384 x 16384 x 4
// = 2^30, which both fit an int.
constexpr int kMaxImageSide = 16384;
// Counted in frames drawn, so nothing is swept while the screen stands still.
constexpr std::uint64_t kSweepEveryFrames = 60;
// Marks cache keys made from an address, to keep them apart from ids that leave the top bit clear.
constexpr std::uint64_t kAnonymousImageBit = 1ull << 63;
// An opaque picture hiding more than 1 / kCoverShare of a changed region is worth drawing the
// rest of the region round.
constexpr int kCoverShare = 4;

// Clamps first, so values outside 0 to 1 cannot wrap round in a byte, then rounds to the nearest:
// 0.5 gives 127.5 and so 128, and an alpha of 0.999 already counts as 255.
Uint8 channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color toSdl(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// The exact size check keeps the upload in imageTexture from reading past the end of the pixels.
// The product is formed in size_t, so it is not computed in int.
bool usableImage(const Texture& image) {
  return image.width > 0 && image.height > 0 && image.width <= kMaxImageSide &&
         image.height <= kMaxImageSide &&
         image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4;
}

// Every pixel fully opaque: such a picture looks the same drawn with or without blending.
bool opaqueImage(const Texture& image) {
  // Alpha is the fourth byte of each pixel; the search ends at the first one that is not 255.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
    if (image.rgba[i] != 255) return false;
  }
  return true;
}

bool integral(float v) { return std::floor(v) == v; }

// The parts of `outer` round `hole`, which lies inside it: up to four bands.
std::vector<SDL_Rect> rectsAround(const SDL_Rect& outer, const SDL_Rect& hole) {
  // The top and bottom bands take the full width and the side bands only the hole's rows, so no
  // pixel is in two parts and nothing is blended twice. For a 100 x 100 outer at 0,0 and a 50 x 40
  // hole at 20,30 they are 100 x 30 above, 100 x 30 below, 20 x 40 left and 30 x 40 right. A hole
  // as large as the outer gives an empty list.
  std::vector<SDL_Rect> parts;
  const int outerBottom = outer.y + outer.h;
  const int holeBottom = hole.y + hole.h;
  if (hole.y > outer.y) parts.push_back({outer.x, outer.y, outer.w, hole.y - outer.y});
  if (outerBottom > holeBottom)
    parts.push_back({outer.x, holeBottom, outer.w, outerBottom - holeBottom});
  if (hole.x > outer.x) parts.push_back({outer.x, hole.y, hole.x - outer.x, hole.h});
  if (outer.x + outer.w > hole.x + hole.w)
    parts.push_back({hole.x + hole.w, hole.y, outer.x + outer.w - hole.x - hole.w, hole.h});
  return parts;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts)
    : renderer_(renderer), text_(renderer, std::move(fonts)) {
  SDL_RendererInfo info;
  // SDL's software renderer keeps its textures in ordinary memory, so imageTexture can convert
  // pixels straight into them.
  writesIntoTextures_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && std::string_view(info.name) == "software";
}

// Has to run before the SDL renderer is destroyed, since the textures belong to it. Pictures that
// could not be used have an entry without a texture.
SdlRenderer::~SdlRenderer() {
  for (auto& [id, entry] : images_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
}

void SdlRenderer::draw(const DrawList& frame) {
  ++frame_;
  const SDL_Color clear = toSdl(frame.clear);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  // Clearing would be wasted when the first picture paints over every pixel anyway.
  if (!firstItemCoversTarget(frame)) SDL_RenderClear(renderer_);
  drawItems(frame);
  if (frame_ % kSweepEveryFrames == 0) sweep();
}

// Walks the whole list once per region, in list order, so overlapping items stack as they do in
// draw.
void SdlRenderer::drawRegions(const DrawList& frame, const std::vector<SDL_Rect>& regions) {
  ++frame_;
  const SDL_Color clear = toSdl(frame.clear);
  // Depends on the frame and the output only, so one answer serves every region.
  const bool covered = firstItemCoversTarget(frame);
  for (const SDL_Rect& region : regions) {
    // What lies under the topmost opaque picture over most of the region is drawn only round
    // it (it copies every pixel it covers), unless SDL clips it exactly only whole.
    const Cover cover = topmostCover(frame, region);
    const std::vector<SDL_Rect> around =
        cover.hidden ? rectsAround(region, *cover.hidden) : std::vector<SDL_Rect>{region};
    if (!covered) {  // a clear would ignore the clip rectangle
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
      for (const SDL_Rect& part : around) SDL_RenderFillRect(renderer_, &part);
    }
    for (std::size_t i = 0; i < frame.items.size(); ++i) {
      const DrawItem& item = frame.items[i];
      // Items under the cover are drawn once for each band round it; the cover itself and what
      // lies above it are drawn over the whole region. Without a cover, `around` is the region
      // itself and both branches do the same.
      if (i < cover.index && clippedExactly(item)) {
        for (const SDL_Rect& part : around) drawItemIn(item, part);
      } else {
        drawItemIn(item, region);
      }
    }
  }
  // The clip rectangle stays set on the renderer, and a later whole draw would be cut down to the
  // last region.
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (frame_ % kSweepEveryFrames == 0) sweep();
}

void SdlRenderer::drawItemIn(const DrawItem& item, const SDL_Rect& clip) {
  // SDL would clip it away, after queueing it and setting its state
  const std::optional<SDL_Rect> extent = drawnExtent(item);
  // An item whose extent is not known is drawn, and the clip rectangle does the cutting.
  if (extent && !SDL_HasIntersection(&*extent, &clip)) return;
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  drawItem(item);
}

void SdlRenderer::drawItems(const DrawList& frame) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawItem& item : frame.items) drawItem(item);
}

void SdlRenderer::drawItem(const DrawItem& item) {
  std::visit(
      [this](const auto& it) {
        using T = std::decay_t<decltype(it)>;
        // The lambda is compiled for each kind of item in the variant, so every kind needs a color
        // with an alpha.
        if (it.color.a <= 0.0f) return;
        if constexpr (std::is_same_v<T, DrawSprite>) drawSprite(it);
        if constexpr (std::is_same_v<T, DrawRect>) drawRect(it);
        if constexpr (std::is_same_v<T, DrawText>) text_.draw(it, frame_);
      },
      item);
}

// Searches from the top down for an upright, fully opaque picture that hides enough of the region.
// Finding none returns an empty Cover, and the region is then drawn whole.
SdlRenderer::Cover SdlRenderer::topmostCover(const DrawList& frame, const SDL_Rect& region) {
  for (std::size_t i = frame.items.size(); i-- > 0;) {
    const auto* sprite = std::get_if<DrawSprite>(&frame.items[i]);
    if (!sprite || !sprite->image || turned(sprite->rotationDegrees) ||
        toSdl(sprite->color).a != 255) {
      continue;
    }
    const ImageEntry* entry = imageTexture(sprite->image);
    if (!entry->texture || !entry->opaque) continue;
    // the pixels SDL copies it onto (it truncates the target rectangle), less one all round
    const SDL_Rect copied{
        static_cast<int>(sprite->dest.x) + 1, static_cast<int>(sprite->dest.y) + 1,
        static_cast<int>(sprite->dest.w) - 2, static_cast<int>(sprite->dest.h) - 2};
    SDL_Rect hidden;
    // At least a quarter of the region must be hidden: in a 100 x 100 region a hidden part of 50 x
    // 50 just passes, since 2500 x 4 = 10000. For less, drawing the lower items several times is
    // not thought worth it.
    if (SDL_IntersectRect(&copied, &region, &hidden) &&
        hidden.w * hidden.h * kCoverShare >= region.w * region.h) {
      return {i, hidden};
    }
  }
  return {};
}

// Scale 1 alone is not enough: a 480 x 800 layout in a 480 x 900 output is unscaled but has bars
// of 50 rows, which shows as a viewport starting at y = 50.
bool SdlRenderer::drawsPixelForPixel() const {
  float scaleX = 0.0f, scaleY = 0.0f;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  SDL_Rect view;
  SDL_RenderGetViewport(renderer_, &view);
  int width = 0, height = 0;
  return SDL_GetRendererOutputSize(renderer_, &width, &height) == 0 && scaleX == 1.0f &&
         scaleY == 1.0f && view.x == 0 && view.y == 0 && view.w == width && view.h == height;
}

// Tells draw and drawRegions whether the background can be left out. Any doubt has to answer
// false, because a wrong true would leave old pixels showing where the picture does not reach.
bool SdlRenderer::firstItemCoversTarget(const DrawList& frame) {
  if (frame.items.empty()) return false;
  const auto* sprite = std::get_if<DrawSprite>(&frame.items.front());
  SDL_Rect src;
  if (!sprite || !sprite->image || turned(sprite->rotationDegrees) ||
      toSdl(sprite->color).a != 255 || !spriteSource(*sprite, src)) {
    return false;
  }
  const ImageEntry* entry = imageTexture(sprite->image);
  if (!entry->texture || !entry->opaque) return false;
  // only at one drawn pixel per output pixel, with no letterbox bars to clear
  if (!drawsPixelForPixel()) return false;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const RectF& d = sprite->dest;
  // Whole-number edges are required because a picture ending partway through a pixel might not
  // cover it. Reaching beyond the output is fine.
  return integral(d.x) && integral(d.y) && integral(d.w) && integral(d.h) && d.x <= 0.0f &&
         d.y <= 0.0f && d.x + d.w >= static_cast<float>(width) &&
         d.y + d.h >= static_cast<float>(height);
}

// Returns the cached entry for a picture, making its texture at the first use. The result is never
// null, but its texture is when the picture is unusable or SDL could not make one, so callers test
// that.
SdlRenderer::ImageEntry* SdlRenderer::imageTexture(const std::shared_ptr<const Texture>& image) {
  const std::uint64_t key =
      image->id != 0 ? image->id
                     : (reinterpret_cast<std::uintptr_t>(image.get()) | kAnonymousImageBit);
  auto it = images_.find(key);
  if (it != images_.end()) {
    // The cache holds pictures weakly, so it does not keep them alive. An address can be used
    // again by a new picture once the old one is freed, and comparing the object itself tells the
    // two apart.
    if (it->second.image.lock() == image) return &it->second;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);  // a stale entry: id reused
    images_.erase(it);
  }
  ImageEntry entry{image, nullptr, false};
  if (!usableImage(*image)) {
    backendLog(BackendLogLevel::Error,
               "render: picture '" + image->path + "' has no usable pixels (" +
                   std::to_string(image->width) + " x " + std::to_string(image->height) + ")");
  } else {
    // ARGB8888: the software renderer blends it onto the frame with its fast path
    entry.texture = SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_ARGB8888,
        writesIntoTextures_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, image->width,
        image->height);
    if (!entry.texture) {
      backendLog(BackendLogLevel::Error,
                 "render: cannot make a texture for '" + image->path + "': " + SDL_GetError());
    } else {
      const int rowBytes = image->width * 4;
      void* pixels = nullptr;
      int pitch = 0;
      // Converts straight into the texture, with no buffer between; SDL chooses the pitch, which
      // may be wider than a row. If the lock fails, the other branch uploads through a buffer.
      if (writesIntoTextures_ && SDL_LockTexture(entry.texture, nullptr, &pixels, &pitch) == 0) {
        SDL_ConvertPixels(image->width, image->height, SDL_PIXELFORMAT_RGBA32, image->rgba.data(),
                          rowBytes, SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
        SDL_UnlockTexture(entry.texture);
      } else {
        // left unfilled: the conversion writes every byte
        const std::unique_ptr<std::uint8_t[]> argb(new std::uint8_t[image->rgba.size()]);
        SDL_ConvertPixels(image->width, image->height, SDL_PIXELFORMAT_RGBA32, image->rgba.data(),
                          rowBytes, SDL_PIXELFORMAT_ARGB8888, argb.get(), rowBytes);
        SDL_UpdateTexture(entry.texture, nullptr, argb.get(), rowBytes);
      }
      SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      // Found once here, since scanning every pixel at each draw would cost more than the blending
      // it saves.
      entry.opaque = opaqueImage(*image);
      SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
  }
  // A failed picture is stored as well, so its error is logged once and not at every frame while
  // the entry lasts.
  return &images_.emplace(key, entry).first->second;
}

void SdlRenderer::drawSprite(const DrawSprite& item) {
  if (!item.image) return;
  ImageEntry* entry = imageTexture(item.image);
  if (!entry->texture) return;
  SDL_Texture* texture = entry->texture;
  SDL_Rect src;
  if (!spriteSource(item, src)) return;
  const SDL_Color c = toSdl(item.color);
  // The tint stays on the texture, which all sprites of the same picture share, so it is set anew
  // for each one.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  const SDL_FRect dst{item.dest.x, item.dest.y, item.dest.w, item.dest.h};
  const bool rotated = turned(item.rotationDegrees);
  // An opaque picture drawn upright and untranslucent covers what is under it exactly as
  // blending would, and the software renderer copies it instead of blending every pixel.
  const SDL_BlendMode mode =
      entry->opaque && c.a == 255 && !rotated ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  // The entry remembers the mode last set, so SDL is told only when it changes.
  if (mode != entry->mode) {
    SDL_SetTextureBlendMode(texture, mode);
    entry->mode = mode;
  }
  if (rotated) {
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, item.rotationDegrees, nullptr, SDL_FLIP_NONE);
  } else {
    SDL_RenderCopyF(renderer_, texture, &src, &dst);  // no turned copy of the picture made
  }
}

void SdlRenderer::drawRect(const DrawRect& item) {
  const SDL_Color c = toSdl(item.color);
  if (!turned(item.rotationDegrees)) {
    // an opaque box needs no blending (the software renderer blends pixel by pixel otherwise)
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{item.dest.x, item.dest.y, item.dest.w, item.dest.h};
    SDL_RenderFillRectF(renderer_, &r);
    // Put back because a turned box and other untextured drawing use the renderer's current mode
    // and count on blending.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  // SDL cannot fill a turned rectangle, so its corners are turned about the centre and drawn as
  // triangles. A 40 x 20 box at 0,0 turned by 90 degrees has its centre at 20,10, and its top left
  // corner goes to 30,-10, the top right of the upright result.
  const float rad = item.rotationDegrees * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(rad);
  const float sn = std::sin(rad);
  const float cx = item.dest.x + item.dest.w / 2.0f;
  const float cy = item.dest.y + item.dest.h / 2.0f;
  const float hx = item.dest.w / 2.0f;
  const float hy = item.dest.h / 2.0f;
  const float corners[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    // y grows downwards, so this turns clockwise on screen
    v[i].position = {cx + corners[i][0] * cs - corners[i][1] * sn,
                     cy + corners[i][0] * sn + corners[i][1] * cs};
    v[i].color = c;
    v[i].tex_coord = {0.0f, 0.0f};
  }
  // Two triangles that share the diagonal from corner 0 to corner 2.
  const int indices[6] = {0, 1, 2, 2, 3, 0};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

// Frees the textures of pictures nothing else holds any more. Erasing gives the next iterator, so
// the loop steps forward by itself only when it keeps an entry.
void SdlRenderer::sweep() {
  for (auto it = images_.begin(); it != images_.end();) {
    if (it->second.image.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = images_.erase(it);
    } else {
      ++it;
    }
  }
  text_.sweep(frame_);
}

}  // namespace engine
