// Where two frames differ, and the window drawn only there: its surface must hold the pixels
// of the frame drawn whole, through stretched, turned, translucent and text items, while the
// pixels outside the changed rectangles are left as they were.
#include "engine/backend/ChangedRegions.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>

#include "engine/backend/FontSet.h"
#include "engine/backend/SdlBackend.h"
#include "engine/backend/SoftwareFrame.h"

namespace engine {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 400;  // fits the dummy driver's screen, so the window is not shrunk

// A picture of `w` x `h` whose colours change from pixel to pixel, so a pixel taken from the
// wrong place shows; `alpha` 255 makes it opaque.
std::shared_ptr<const Texture> patterned(int w, int h, std::uint8_t alpha) {
  auto image = std::make_shared<Texture>();
  image->width = w;
  image->height = h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const auto a = alpha == 255 ? alpha : static_cast<std::uint8_t>((x * 7 + y * 3) % 256);
      image->rgba.insert(image->rgba.end(),
                         {static_cast<std::uint8_t>(x * 13 + y), static_cast<std::uint8_t>(y * 11),
                          static_cast<std::uint8_t>((x ^ y) * 5), a});
    }
  }
  image->path = "test/patterned";
  return image;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  SDL_Rect both;
  return SDL_IntersectRect(&outer, &inner, &both) && SDL_RectEquals(&both, &inner);
}

bool anyContains(const std::vector<SDL_Rect>& regions, const SDL_Rect& inner) {
  for (const SDL_Rect& r : regions) {
    if (contains(r, inner)) return true;
  }
  return false;
}

struct RegionCase {
  const char* what;
  std::function<void(DrawList&)> change;
  bool drawnWhole;
  SDL_Rect inside{};   // must be drawn again
  SDL_Rect outside{};  // must not be drawn again
};

TEST(ChangedRegionsTest, FindWhatToDrawAgainOrSayDrawWhole) {
  const auto picture = patterned(40, 40, 255);
  DrawList before;
  before.items = {
      DrawRect{{0, 0, 240, 400}, 0, {0.2f, 0.3f, 0.4f, 1}},
      DrawSprite{picture, {}, {10, 10, 40, 40}, 0, {}},    // copied
      DrawSprite{picture, {}, {100, 100, 60, 50}, 0, {}},  // stretched
      DrawRect{{150, 300, 40, 20}, 30, {1, 0, 0, 0.5f}},   // turned
      DrawText{"Swap", {0, 360, 240, 40}, 20, TextAlign::MiddleCenter, {}},
  };
  const std::vector<RegionCase> cases = {
      {"a copied picture moves: its old and new places",
       [&](DrawList& f) {
         std::get<DrawSprite>(f.items[1]).dest = {20, 15, 40, 40};
       },
       false,
       {10, 10, 50, 45},
       {100, 100, 60, 50}},
      {"a picture moved under a stretched one's corner takes all of that one",
       [&](DrawList& f) {
         std::get<DrawSprite>(f.items[1]).dest = {80, 80, 40, 40};
       },
       false,
       {100, 100, 60, 50},
       {0, 200, 240, 50}},
      {"a picture moved over a turned box takes all of the box",
       [&](DrawList& f) {
         std::get<DrawSprite>(f.items[1]).dest = {140, 280, 40, 40};
       },
       false,
       {150, 291, 40, 38},
       {0, 0, 240, 5}},
      {"a changed text: drawn whole",
       [&](DrawList& f) { std::get<DrawText>(f.items[4]).utf8 = "Swapped"; }, true},
      {"another clear colour: drawn whole",
       [&](DrawList& f) {
         f.clear = {1, 1, 1, 1};
       },
       true},
      {"an item fewer: drawn whole", [&](DrawList& f) { f.items.pop_back(); }, true},
      {"most of the target changed: drawn whole",
       [&](DrawList& f) {
         std::get<DrawRect>(f.items[0]).color = {1, 1, 1, 1};
       },
       true},
  };
  for (const RegionCase& c : cases) {
    DrawList after = before;
    c.change(after);
    const auto regions = changedRegions(before, after, kWidth, kHeight);
    if (c.drawnWhole) {
      EXPECT_FALSE(regions) << c.what;
      continue;
    }
    ASSERT_TRUE(regions) << c.what;
    EXPECT_TRUE(anyContains(*regions, c.inside)) << c.what;
    for (const SDL_Rect& r : *regions) EXPECT_FALSE(SDL_HasIntersection(&r, &c.outside)) << c.what;
  }
  const auto unchanged = changedRegions(before, before, kWidth, kHeight);
  ASSERT_TRUE(unchanged);
  EXPECT_TRUE(unchanged->empty());
}

// The window's pixel at (x, y) as 0xRRGGBB.
std::uint32_t windowPixel(SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
}

// Pixels of the window that differ from the frame drawn whole, leaving out `except`.
int differingPixels(SDL_Surface* window, const SoftwareFrame& whole, SDL_Point except = {-1, -1}) {
  int differing = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if ((x != except.x || y != except.y) && windowPixel(window, x, y) != whole.pixel(x, y))
        ++differing;
    }
  }
  return differing;
}

TEST(ChangedRegionsTest, AWindowDrawnWhereItChangedHasThePixelsOfOneDrawnWhole) {
  const auto fonts =
      std::make_shared<FontSet>(defaultFontPaths({ANIMAL_SWAP_SOURCE_DIR "/assets"}));
  const auto background = patterned(kWidth, kHeight, 255);
  const auto piece = patterned(40, 40, 255);
  const auto translucent = patterned(50, 50, 128);
  for (const bool withBackground : {true, false}) {
    SdlBackend backend(fonts);
    WindowConfig config;
    config.width = kWidth;
    config.height = kHeight;
    config.renderer = RendererPreference::Software;
    ASSERT_TRUE(backend.open(config));
    std::vector<InputEvent> events;
    backend.pollEvents(events);
    SoftwareFrame whole(kWidth, kHeight, fonts);
    DrawList frame;
    frame.clear = {0.1f, 0.5f, 0.3f, 1};
    frame.items = {
        DrawSprite{translucent, {}, {60, 100, 70, 90}, 0, {}},  // stretched
        DrawRect{{150, 200, 50, 30}, 20, {1, 0.5f, 0, 0.5f}},   // turned
        DrawSprite{piece, {5, 5, 30, 30}, {120, 40, 30, 30}, 0, {}},
        DrawText{"Animal 動物", {20, 260, 200, 50}, 28, TextAlign::MiddleCenter, {}},
        DrawSprite{piece, {}, {30, 60, 44, 44}, 0, {}},            // lifted, moving
        DrawRect{{40, 70, 50, 50}, 0, {0.1f, 0.1f, 0.1f, 0.25f}},  // its shadow
    };
    if (withBackground)
      frame.items.insert(frame.items.begin(),
                         DrawSprite{background, {}, {0, 0, kWidth, kHeight}, 0, {}});
    backend.render(frame);
    SDL_Surface* window = SDL_GetWindowSurface(backend.window());
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->format->format, SDL_PIXELFORMAT_RGB888);
    // a mark far from anything that moves: a frame drawn in parts leaves it
    const SDL_Point mark{kWidth - 2, kHeight - 2};
    static_cast<std::uint32_t*>(window->pixels)[mark.y * window->pitch / 4 + mark.x] ^= 0xFFFFFF;
    const std::uint32_t marked = windowPixel(window, mark.x, mark.y);
    for (int step = 1; step <= 14; ++step) {
      auto& lifted = std::get<DrawSprite>(frame.items[frame.items.size() - 2]);
      lifted.dest.x += 8.5f;
      lifted.dest.y += 13.25f;
      std::get<DrawRect>(frame.items.back()).dest.x = lifted.dest.x + 10.0f;
      std::get<DrawRect>(frame.items.back()).dest.y = lifted.dest.y + 10.0f;
      backend.render(frame);
      whole.draw(frame);
      ASSERT_EQ(differingPixels(window, whole, mark), 0)
          << "step " << step << (withBackground ? " over a picture" : " over the clear colour");
    }
    EXPECT_EQ(windowPixel(window, mark.x, mark.y), marked) << "drawn whole";
  }
}

}  // namespace
}  // namespace engine
