// Text layout cache, line texture cache with a pixel budget, and placement by alignment.
#include "engine/backend/TextDrawer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/BackendLog.h"

namespace engine {

namespace {

// Draws aligned, tinted text through two caches: one of laid-out blocks, one of line textures. A
// draw fetches or builds the block's layout, places the block in its box, then fetches or renders
// a texture for each non-empty line and copies it to the target. Both caches stamp entries with
// the caller's frame number, which must not go backwards, since sweeping and eviction judge age by
// it. The pixel total has to change together with the line cache, as it triggers eviction.
constexpr std::uint64_t kIdleFrames = 120;
constexpr std::size_t kLayoutSoftLimit = 64;
// Pixels of line textures kept at most (16 MB).
constexpr std::size_t kPixelBudget = 4u << 20;
// Larger texts are refused rather than allocated (a runaway text must not exhaust memory).
constexpr int kMaxTextSide = 4096;
constexpr float kMinScale = 0.25f;
constexpr float kMaxScale = 8.0f;

// Clamping comes first so that out-of-range colours cannot wrap in the 8-bit result; 0.5 gives
// 127.5, rounded to 128.
Uint8 channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

int columnOf(TextAlign a) {
  switch (a) {
    case TextAlign::UpperLeft:
    case TextAlign::MiddleLeft:
    case TextAlign::LowerLeft:
      return 0;
    case TextAlign::UpperCenter:
    case TextAlign::MiddleCenter:
    case TextAlign::LowerCenter:
      return 1;
    default:
      return 2;
  }
}

int rowOf(TextAlign a) {
  switch (a) {
    case TextAlign::UpperLeft:
    case TextAlign::UpperCenter:
    case TextAlign::UpperRight:
      return 0;
    case TextAlign::MiddleLeft:
    case TextAlign::MiddleCenter:
    case TextAlign::MiddleRight:
      return 1;
    default:
      return 2;
  }
}

// Offset of something `inner` wide inside `outer` for column 0 (start), 1 (centre), 2 (end).
float alignOffset(int column, float outer, float inner) {
  return column == 0 ? 0.0f : column == 1 ? (outer - inner) / 2.0f : outer - inner;
}

}  // namespace

TextDrawer::TextDrawer(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)) {}

// Runs while the renderer still exists, since the line textures belong to it.
TextDrawer::~TextDrawer() {
  for (auto& [key, line] : lines_) {
    if (line.texture) SDL_DestroyTexture(line.texture);
  }
}

void TextDrawer::draw(const DrawText& item, std::uint64_t frame) {
  if (item.utf8.empty() || !fonts_ || !fonts_->usable()) return;
  float sx = 1.0f;
  float sy = 1.0f;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  // With unequal axis scales the smaller one sets the glyph size.
  const float scale = std::clamp(std::min(sx, sy), kMinScale, kMaxScale);
  // Layout works in screen pixels: at scale 1.5, a font size of 20 and a box 200 wide become 30
  // and 300. A window resize therefore leads to new layouts and textures, while the old entries
  // stay until they are swept or evicted.
  const LayoutKey key{item.utf8, std::max(1, static_cast<int>(std::lround(item.fontSize * scale))),
                      std::max(0, static_cast<int>(std::lround(item.box.w * scale)))};
  const Layout& block = layout(key, frame);
  if (!block.drawable) return;
  const int column = columnOf(item.align);
  // the block's corner on whole screen pixels keeps glyphs sharp
  const float x =
      item.box.x + alignOffset(column, item.box.w, static_cast<float>(block.width) / scale);
  const float y = item.box.y + alignOffset(rowOf(item.align), item.box.h,
                                           static_cast<float>(block.height) / scale);
  const float px = std::round(x * scale);
  const float py = std::round(y * scale);
  const Uint8 r = channel(item.color.r), g = channel(item.color.g), b = channel(item.color.b);
  const Uint8 a = channel(item.color.a);
  // Empty lines draw nothing but still count in `i`, so a blank line keeps its height and the
  // lines below stay in place.
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    const TextLine& line = block.lines[i];
    if (line.utf8.empty()) continue;
    const LineTexture& texture = lineTexture(line, key, block, frame);
    if (!texture.texture) continue;
    SDL_SetTextureColorMod(texture.texture, r, g, b);
    SDL_SetTextureAlphaMod(texture.texture, a);
    // Each line is aligned within the block, and the cast keeps the offset whole: a centred
    // 50-pixel line in a 101-pixel block starts at 25, not 25.5.
    const float lx =
        px + static_cast<float>(static_cast<int>(alignOffset(
                 column, static_cast<float>(block.width), static_cast<float>(line.width))));
    const float ly = py + static_cast<float>(block.lineSkip) * static_cast<float>(i);
    // SDL multiplies by the render scale again, so screen pixels are divided by it here: at scale
    // 1.5, 33 becomes 22 and lands on 33.
    const SDL_FRect dst{lx / scale, ly / scale, static_cast<float>(texture.width) / scale,
                        static_cast<float>(texture.height) / scale};
    SDL_RenderCopyF(renderer_, texture.texture, nullptr, &dst);
  }
}

TextDrawer::Layout& TextDrawer::layout(const LayoutKey& key, std::uint64_t frame) {
  auto it = layouts_.find(key);
  if (it == layouts_.end()) {
    TextBlock laid = layoutBlock(*fonts_, key.utf8, key.pixelSize, key.wrapWidth);
    Layout block;
    block.lines = std::move(laid.lines);
    block.faces = laid.faces;
    block.lineSkip = laid.lineSkip;
    block.ascent = laid.ascent;
    block.width = laid.width;
    const std::size_t height = laid.height;
    // Capped before narrowing to int, so a huge line count cannot overflow; 4097 still reads as
    // too tall.
    block.height = static_cast<int>(std::min<std::size_t>(height, kMaxTextSide + 1));
    if (block.width > kMaxTextSide || height > static_cast<std::size_t>(kMaxTextSide)) {
      backendLog(BackendLogLevel::Error,
                 "render: text too large to draw (" + std::to_string(block.width) + " x " +
                     std::to_string(height) + " pixels): '" + key.utf8.substr(0, 40) + "...'");
      // The refused layout is cached too, without its lines, so the error is logged once rather
      // than at every draw while the entry lives.
      block.drawable = false;
      block.lines.clear();
    }
    it = layouts_.emplace(key, std::move(block)).first;
  }
  it->second.lastUsed = frame;
  return it->second;
}

TextDrawer::LineTexture& TextDrawer::lineTexture(const TextLine& line, const LayoutKey& key,
                                                 const Layout& block, std::uint64_t frame) {
  // Wrap width is left out so that equal lines from differently wrapped texts can share a texture.
  // The block's faces are included because the texture is built with the block's ascent and line
  // height, not just the line's own text.
  const LineKey lineKey{line.utf8, key.pixelSize, block.faces};
  auto it = lines_.find(lineKey);
  if (it == lines_.end()) {
    LineTexture texture;
    // A failed render is stored as a null texture that adds no pixels; draw() skips it, and it is
    // not tried again while the entry remains.
    texture.texture = renderLine(line, key.pixelSize, block);
    if (texture.texture) {
      texture.width = std::max(1, line.width);
      texture.height = block.lineSkip;
      pixels_ += static_cast<std::size_t>(texture.width) * texture.height;
    }
    // Evicting before the insert keeps the new line out of reach, though its pixels are already
    // counted. Going down to half the budget leaves room, so the next few new lines do not each
    // trigger another eviction.
    if (pixels_ > kPixelBudget) evictLines(kPixelBudget / 2, frame);
    it = lines_.emplace(lineKey, texture).first;
  }
  it->second.lastUsed = frame;
  return it->second;
}

SDL_Texture* TextDrawer::renderLine(const TextLine& line, int pixelSize, const Layout& block) {
  FontSet& fonts = *fonts_;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, line.width), block.lineSkip,
                                                        32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  // Fully transparent but white, so that tinting by colour modulation works on one uniform colour.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
  const SDL_Color white{255, 255, 255, 255};
  int x = 0;
  for (const TextRun& run : fonts.runs(line.utf8, pixelSize)) {
    TTF_Font* font = fonts.font(run.face, pixelSize);
    if (!font) continue;
    int advance = 0;
    int unused = 0;
    TTF_SizeUTF8(font, run.utf8.c_str(), &advance, &unused);
    if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), white)) {
      // copied, not blended: the line starts transparent and runs do not overlap
      SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
      // Lines up the baselines of different faces: with a block ascent of 20, a font whose ascent
      // is 16 is placed 4 pixels down.
      SDL_Rect at{x, block.ascent - TTF_FontAscent(font), glyphs->w, glyphs->h};
      SDL_BlitSurface(glyphs, nullptr, surface, &at);
      SDL_FreeSurface(glyphs);
    }
    // Moves on by the measured advance, even when the glyphs could not be rendered, so later runs
    // keep their position.
    x += advance;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// Neither cache is trimmed until it holds more than 64 entries. After that, an entry last used at
// frame 80 survives the sweep at frame 200 (120 idle frames) and goes at 201.
void TextDrawer::sweep(std::uint64_t frame) {
  if (layouts_.size() > kLayoutSoftLimit) {
    std::erase_if(layouts_, [frame](const auto& entry) {
      return frame - entry.second.lastUsed > kIdleFrames;
    });
  }
  if (lines_.size() > kLayoutSoftLimit) {
    // Lines are erased one at a time through eraseLine(), because each owns a texture and a share
    // of `pixels_`; layouts own neither.
    for (auto it = lines_.begin(); it != lines_.end();) {
      it = frame - it->second.lastUsed > kIdleFrames ? eraseLine(it) : std::next(it);
    }
  }
}

// Sole way to drop a single line: it destroys the texture, takes off the same width times height
// that lineTexture() added, and returns the next iterator so a loop can go on.
TextDrawer::Lines::iterator TextDrawer::eraseLine(Lines::iterator it) {
  if (it->second.texture) {
    SDL_DestroyTexture(it->second.texture);
    pixels_ -= static_cast<std::size_t>(it->second.width) * it->second.height;
  }
  return lines_.erase(it);
}

// Collecting iterators works because erasing from a std::map leaves those to other elements valid.
// Lines already used in the current frame are not candidates, so the total can stay above the
// target when one frame needs that much text.
void TextDrawer::evictLines(std::size_t targetPixels, std::uint64_t frame) {
  // least recently used first; what this frame drew stays
  std::vector<Lines::iterator> byAge;
  for (auto it = lines_.begin(); it != lines_.end(); ++it) {
    if (it->second.lastUsed < frame) byAge.push_back(it);
  }
  std::sort(byAge.begin(), byAge.end(),
            [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : byAge) {
    if (pixels_ <= targetPixels) break;
    eraseLine(it);
  }
}

}  // namespace engine
