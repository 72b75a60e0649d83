// Draws small frames with the software renderer and checks their pixels: source rects,
// tints, alpha, rotation, text placement by alignment, CJK glyphs, bad pictures, caches.
#include "engine/backend/FontSet.h"
#include "engine/backend/SoftwareFrame.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/support/TempDir.h"

namespace engine {
namespace {

// Draw lists are rendered in software, through SoftwareFrame or through an SdlRenderer on an SDL
// surface, and pixels or cache counts are read back. Tests of the fixture share one FontSet and
// get a fresh 100 x 100 frame; tests without text pass null fonts. Pixels compare as 0xRRGGBB.
// Where a test makes the SDL renderer itself, the SdlRenderer sits in an inner block so that it is
// gone before SDL_DestroyRenderer, and the surface is freed last.
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBlack = 0x000000;

// A 2 x 2 picture: red, green / blue, white.
std::shared_ptr<const Texture> quadImage(std::uint64_t id) {
  auto image = std::make_shared<Texture>();
  image->width = 2;
  image->height = 2;
  // Four bytes per pixel, red first, with rows from the top: the first eight bytes are the red and
  // green of the top row.
  image->rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  image->path = "test/quad";
  image->id = id;
  return image;
}

// Bounding box of the pixels that differ from the clear colour.
SDL_Rect inkBox(const SoftwareFrame& f, int w, int h, std::uint32_t background = kBlack) {
  // The box starts inside out, so the first inked pixel sets all four sides. With no ink it stays
  // that way: on a 100 x 100 frame the width comes out as -1 - 100 + 1 = -100, which fails the
  // size checks of the callers.
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (f.pixel(x, y) != background) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    }
  }
  // Both ends are inclusive, hence the + 1: a single inked column gives width 1.
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The fonts are loaded once for the suite and shared, while the frame is built anew for each test.
// SetUpTestSuite runs before a fixture object is made, so the frame's initializer finds the fonts
// loaded.
class SdlRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fonts = std::make_shared<FontSet>(defaultFontPaths({ANIMAL_SWAP_SOURCE_DIR "/assets"}));
  }
  static void TearDownTestSuite() { fonts.reset(); }
  static std::shared_ptr<FontSet> fonts;
  SoftwareFrame frame{100, 100, fonts};
};
std::shared_ptr<FontSet> SdlRendererTest::fonts;

TEST_F(SdlRendererTest, SpriteDrawsItsSourceRectStretchedAndTinted) {
  ASSERT_TRUE(frame.valid());
  DrawList list;
  const auto image = quadImage(1);
  // Source rects are in image pixels from the top left, so {1, 0, 1, 1} is the green one. An empty
  // source means the whole picture, and a default tint leaves colours as they are.
  list.items.push_back(DrawSprite{image, {1, 0, 1, 1}, {0, 0, 10, 10}, 0, {}});  // green
  list.items.push_back(DrawSprite{image, {}, {20, 0, 20, 20}, 0, {}});           // whole
  list.items.push_back(
      DrawSprite{image, {1, 1, 1, 1}, {50, 0, 10, 10}, 0, {1, 0, 0, 1}});  // white * red
  frame.draw(list);
  EXPECT_EQ(frame.pixel(5, 5), kGreen);
  EXPECT_EQ(frame.pixel(11, 5), kBlack);
  // The whole picture is stretched from 2 x 2 to 20 x 20 at x = 20, so a source pixel covers about
  // 10 x 10. The samples lie near the corners, away from the middle where scaling could mix
  // neighbours.
  EXPECT_EQ(frame.pixel(22, 2), kRed);
  EXPECT_EQ(frame.pixel(22, 17), kBlue);
  EXPECT_EQ(frame.pixel(37, 17), 0xFFFFFFu);
  EXPECT_EQ(frame.pixel(55, 5), kRed);
}

TEST_F(SdlRendererTest, ClearColourAlphaBlendingAndInvisibleItems) {
  DrawList list;
  list.clear = {0, 0, 1, 1};
  list.items.reserve(2);  // g++ 12 warns falsely (-Wrestrict) on the regrowth otherwise
  list.items.push_back(DrawRect{{0, 0, 10, 10}, 0, {1, 0, 0, 0.5f}});
  list.items.push_back(DrawRect{{20, 0, 10, 10}, 0, {0, 1, 0, 0}});
  frame.draw(list);
  const std::uint32_t half = frame.pixel(5, 5);
  // Red at alpha 0.5 over blue gives 255 * 0.5 = 127.5 for both channels; the tolerance of 1
  // allows for rounding either way.
  EXPECT_NEAR(static_cast<int>(half >> 16), 128, 1);
  EXPECT_EQ(half >> 8 & 0xFF, 0u);
  EXPECT_NEAR(static_cast<int>(half & 0xFF), 127, 1);
  // The green rect has alpha 0, so the clear colour must come through unchanged.
  EXPECT_EQ(frame.pixel(25, 5), kBlue);
  EXPECT_EQ(frame.pixel(50, 50), kBlue);
}

TEST_F(SdlRendererTest, RotationTurnsAboutTheCentre) {
  DrawList list;
  // a 60 x 10 bar at the centre turned a quarter becomes a 10 x 60 bar
  list.items.push_back(DrawRect{{20, 45, 60, 10}, 90, {1, 1, 1, 1}});
  list.items.push_back(DrawSprite{quadImage(2), {}, {0, 0, 20, 20}, 90, {}});
  frame.draw(list);
  // The bar spans x 20 to 80 and y 45 to 55 before the turn, and x 45 to 55 and y 20 to 80 after
  // it. One sample lies only in the turned shape, the other only in the unturned one.
  EXPECT_EQ(frame.pixel(50, 25), 0xFFFFFFu);
  EXPECT_EQ(frame.pixel(25, 50), kBlack);
  // clockwise: the top-left red corner goes to the top right
  EXPECT_EQ(frame.pixel(16, 3), kRed);
  // The bottom-left blue corner moves up to the top left; a counter-clockwise turn would put green
  // here.
  EXPECT_EQ(frame.pixel(3, 3), kBlue);
}

TEST_F(SdlRendererTest, TextIsPlacedByItsAlignment) {
  struct Case {
    TextAlign align;
    bool left, right, top, bottom;  // which box edge the ink hugs
  } cases[] = {
      {TextAlign::UpperLeft, true, false, true, false},
      {TextAlign::MiddleCenter, false, false, false, false},
      {TextAlign::LowerRight, false, true, false, true},
  };
  // One frame serves all the cases, so draw has to clear what the case before left, or the ink
  // boxes would merge.
  for (const Case& c : cases) {
    DrawList list;
    list.items.push_back(DrawText{"Zoo", {0, 0, 100, 100}, 20, c.align, {1, 1, 1, 1}});
    frame.draw(list);
    const SDL_Rect ink = inkBox(frame, 100, 100);
    // A blank frame has a negative ink width and stops here, before the edge checks can mislead.
    ASSERT_GT(ink.w, 10) << static_cast<int>(c.align);
    EXPECT_EQ(ink.x < 5, c.left) << static_cast<int>(c.align);
    EXPECT_EQ(ink.x + ink.w > 95, c.right) << static_cast<int>(c.align);
    // The vertical margins are looser than the horizontal ones because a line keeps room above and
    // below its letters, and "Zoo" has nothing below the baseline.
    EXPECT_EQ(ink.y < 8, c.top) << static_cast<int>(c.align);
    EXPECT_EQ(ink.y + ink.h > 90, c.bottom) << static_cast<int>(c.align);
    if (!c.left && !c.right) {
      EXPECT_NEAR(ink.x + ink.w / 2, 50, 3);
    }
  }
}

TEST_F(SdlRendererTest, TextIsTintedAndWrapsInsideItsBox) {
  DrawList list;
  list.items.push_back(
      DrawText{"lion tiger bear", {0, 0, 60, 100}, 16, TextAlign::UpperLeft, {1, 0, 0, 1}});
  frame.draw(list);
  const SDL_Rect ink = inkBox(frame, 100, 100);
  EXPECT_LE(ink.x + ink.w, 60);
  EXPECT_GT(ink.h, 30);  // more than one line
  bool sawRed = false;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const std::uint32_t p = frame.pixel(x, y);
      // Green and blue must be zero in every pixel, including the smoothed glyph edges, which may
      // only be darker reds.
      EXPECT_EQ(p & 0x00FFFF, 0u);
      sawRed = sawRed || p == kRed;
    }
  EXPECT_TRUE(sawRed);
}

TEST_F(SdlRendererTest, ScaledOutputGetsTextMadeAtScreenSize) {
  // size 20 in a 100 px box drawn at scale 2 must be the very pixels of size 40 in a 200 px box
  const auto draw = [](float scale, float size, float box) {
    // This format uses 4 bytes per pixel, so a row of 200 takes 800 bytes with no padding and the
    // copy below can treat the surface as one block of 40,000 values.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    SDL_RenderSetScale(sdl, scale, scale);
    {
      // The inner block ends the SdlRenderer's life while the SDL renderer it draws with still
      // exists.
      SdlRenderer renderer(sdl, fonts);
      DrawList list;
      list.items.push_back(
          DrawText{"Sharp 字", {0, 0, box, box}, size, TextAlign::MiddleCenter, {1, 1, 1, 1}});
      renderer.draw(list);
    }
    const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
    std::vector<std::uint32_t> out(pixels, pixels + 200 * 200);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    return out;
  };
  // 20 * 2 = 40 and 100 * 2 = 200, so both calls describe the same text on screen. Glyphs made at
  // size 20 and then enlarged would be blurred and differ.
  const auto scaled = draw(2.0f, 20, 100);
  const auto direct = draw(1.0f, 40, 200);
  const auto ink = std::count_if(scaled.begin(), scaled.end(),
                                 [](std::uint32_t p) { return (p & 0xFFFFFF) != 0; });
  // Two blank surfaces would compare equal, so a minimum of ink is required first.
  EXPECT_GT(ink, 500);
  EXPECT_EQ(scaled, direct);
}

TEST_F(SdlRendererTest, ChineseTextDrawsGlyphs) {
  DrawList list;
  list.items.push_back(
      DrawText{"動物", {0, 0, 100, 100}, 40, TextAlign::MiddleCenter, {1, 1, 1, 1}});
  frame.draw(list);
  const SDL_Rect ink = inkBox(frame, 100, 100);
  // CJK glyphs are about as wide as their size, so two at size 40 take about 80 pixels; a width
  // above 60 needs both of them.
  EXPECT_GT(ink.w, 60);
  EXPECT_GT(ink.h, 25);
}

TEST_F(SdlRendererTest, BrokenPicturesAreSkipped) {
  auto broken = std::make_shared<Texture>();
  broken->width = 4;
  broken->height = 4;
  // A 4 x 4 picture needs 4 * 4 * 4 = 64 bytes. With 3, trusting width and height would read past
  // the end.
  broken->rgba.resize(3);
  broken->id = 7;
  DrawList list;
  list.items.push_back(DrawSprite{broken, {}, {0, 0, 10, 10}, 0, {}});
  list.items.push_back(DrawSprite{nullptr, {}, {0, 0, 10, 10}, 0, {}});
  auto image = quadImage(8);
  list.items.push_back(
      DrawSprite{image, {5, 5, 1, 1}, {20, 0, 10, 10}, 0, {}});  // outside the image
  frame.draw(list);
  // The frame must keep its clear colour where the short and null pictures would go, and drawing
  // them must not crash.
  EXPECT_EQ(frame.pixel(5, 5), kBlack);
  EXPECT_EQ(frame.pixel(25, 5), kBlack);
}

// A 16 x 32 picture of colour ramps; `opaque` false makes one far corner pixel half
// translucent, so the picture is blended while its top half looks the same.
std::shared_ptr<const Texture> rampImage(std::uint64_t id, bool opaque) {
  auto image = std::make_shared<Texture>();
  image->width = 16;
  image->height = 32;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The factors keep the ramps within a byte: 15 * 17 = 255 and 31 * 8 = 248.
      const auto r = static_cast<std::uint8_t>(x * 17), g = static_cast<std::uint8_t>(y * 8);
      image->rgba.insert(image->rgba.end(), {r, g, static_cast<std::uint8_t>(255 - r), 255});
    }
  }
  // The last byte is the alpha of pixel (15, 31). The source rects of the comparison test end at
  // row 16 or above, so this pixel changes how the picture is drawn but not what is seen of it.
  if (!opaque) image->rgba.back() = 128;
  image->id = id;
  return image;
}

// Opaque pictures are copied without blending; a frame drawn that way must not differ by a
// single pixel from the same picture blended, scaled or not, tinted, on a busy backdrop.
TEST(SdlRendererOpaqueTest, OpaquePicturesLookTheSameAsBlendedOnes) {
  struct Case {
    const char* name;
    RectF source;
    RectF dest;
    Color tint;
  };
  const Case cases[] = {
      {"one to one", {0, 0, 16, 16}, {5, 6, 16, 16}, {}},
      {"cropped", {3, 2, 9, 11}, {30, 1, 9, 11}, {}},
      {"scaled up, fractional place", {0, 0, 16, 16}, {2.5f, 20.25f, 43.3f, 37.7f}, {}},
      {"scaled down", {0, 0, 16, 16}, {50, 50, 7, 5}, {}},
      {"tinted", {0, 0, 16, 16}, {60, 10, 30, 20}, {0.8f, 0.4f, 1.0f, 1.0f}},
      {"translucent", {0, 0, 16, 16}, {10, 60, 35, 30}, {1, 1, 1, 0.45f}},
      {"partly off the frame", {0, 0, 16, 16}, {-7, 85, 30, 30}, {}},
  };
  const auto opaque = rampImage(20, true);
  const auto blended = rampImage(21, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same scene goes to two frames, one with the opaque picture and one with its blended
    // twin. The ids differ as well, so the two are distinct pictures to the renderer.
    SoftwareFrame a(100, 100, nullptr), b(100, 100, nullptr);
    for (auto [frame, image] : {std::pair{&a, opaque}, std::pair{&b, blended}}) {
      DrawList list;
      list.clear = {0.2f, 0.5f, 0.7f, 1};
      // This translucent band covers the upper half, so the sprites land on two different
      // backdrops and a blending error cannot hide behind a plain colour.
      list.items.push_back(DrawRect{{0, 0, 100, 50}, 0, {1, 0.9f, 0.1f, 0.6f}});
      list.items.push_back(DrawSprite{image, c.source, c.dest, 0, c.tint});
      frame->draw(list);
    }
    int differing = 0;
    for (int y = 0; y < 100; ++y) {
      // The comparison adds 0 or 1, so a failure reports how many pixels differ rather than
      // printing thousands of lines.
      for (int x = 0; x < 100; ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
    // and the picture was drawn at all
    const int cx = static_cast<int>(std::max(c.dest.x, 0.0f) + 2);
    // Among the cases only x goes negative, so y needs no clamping. The last case samples (2, 87),
    // within the 23 columns of its picture that are on the frame.
    const int cy = static_cast<int>(c.dest.y + 2);
    EXPECT_NE(a.pixel(cx, cy), SoftwareFrame(100, 100, nullptr).pixel(cx, cy));
  }
}

// A frame whose first item is an opaque picture over all of it needs no clearing first; any
// frame where that picture leaves a pixel uncovered or lets it show must still be cleared,
// or the last frame would show through.
TEST(SdlRendererOpaqueTest, OnlyAPictureOverTheWholeFrameSavesTheClear) {
  struct Case {
    const char* name;
    bool opaque;
    RectF dest;
    float rotation;
    float alpha;
  };
  const Case cases[] = {
      {"whole frame", true, {0, 0, 40, 30}, 0, 1},
      {"beyond the frame", true, {-3, -2, 50, 40}, 360, 1},
      {"a pixel short", true, {0, 0, 40, 29}, 0, 1},
      {"a fraction off", true, {0.7f, 0, 40, 30}, 0, 1},
      {"translucent picture", false, {0, 0, 40, 30}, 0, 1},
      {"translucent tint", true, {0, 0, 40, 30}, 0, 0.9f},
      {"turned", true, {0, 0, 40, 30}, 45, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    // The source is empty, so the whole ramp picture is used, and with opaque false its half
    // translucent last pixel does show, in the bottom right corner.
    list.items.push_back(
        DrawSprite{rampImage(30, c.opaque), {}, c.dest, c.rotation, {1, 1, 1, c.alpha}});
    // The same list is drawn on a new frame and on one filled with white beforehand. If the clear
    // were skipped wrongly, white would remain: with a height of 29, for example, row 29 is not
    // covered and would stay white instead of black.
    SoftwareFrame fresh(40, 30, nullptr);
    fresh.draw(list);
    SoftwareFrame reused(40, 30, nullptr);
    DrawList white;
    white.clear = {1, 1, 1, 1};
    reused.draw(white);
    reused.draw(list);
    int differing = 0;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) differing += reused.pixel(x, y) != fresh.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
  }
}

TEST(SdlRendererCacheTest, TexturesGoWithTheirImagesAndIdleTexts) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 50, 50, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    SdlRenderer renderer(
        sdl, std::make_shared<FontSet>(defaultFontPaths({ANIMAL_SWAP_SOURCE_DIR "/assets"})));
    auto image = quadImage(3);
    DrawList list;
    list.items.push_back(DrawSprite{image, {}, {0, 0, 10, 10}, 0, {}});
    for (int i = 0; i < 3; ++i) renderer.draw(list);
    // Drawing the same picture three times must reuse one texture.
    EXPECT_EQ(renderer.cachedImages(), 1u);
    DrawList texts;
    for (int i = 0; i < 100; ++i) {
      // The strings "0" to "99" are all different, so they need a hundred cached lines.
      texts.items.push_back(
          DrawText{std::to_string(i), {0, 0, 50, 50}, 10, TextAlign::UpperLeft, {}});
    }
    renderer.draw(texts);
    EXPECT_EQ(renderer.text().cachedLines(), 100u);
    list.items.clear();
    // The list and this variable held the picture, so with both emptied nothing in the test keeps
    // it alive.
    image.reset();
    // The texts have no owner to follow, so they have to age out over draws that do not use them.
    // All the counts must reach zero, since a forgotten layout or pixel total would grow without
    // end.
    for (int i = 0; i < 200; ++i) renderer.draw(list);
    EXPECT_EQ(renderer.cachedImages(), 0u);
    EXPECT_EQ(renderer.text().cachedLines(), 0u);
    EXPECT_EQ(renderer.text().cachedLayouts(), 0u);
    EXPECT_EQ(renderer.text().cachedPixels(), 0u);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

TEST(SdlRendererCacheTest, TypedTextStaysWithinTheBudgetAndRunawayTextIsRefused) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    SdlRenderer renderer(
        sdl, std::make_shared<FontSet>(defaultFontPaths({ANIMAL_SWAP_SOURCE_DIR "/assets"})));
    std::string story;
    for (int i = 0; i < 40; ++i) story += "Once upon a time the animals swapped places. ";
    DrawList list;
    list.items.push_back(DrawText{"", {0, 0, 480, 800}, 24, TextAlign::UpperLeft, {}});
    // The story has 40 * 45 = 1800 characters, so this makes 600 draws, each with a text not seen
    // before. Keeping them all would pile up nearly full pages of pixels.
    for (std::size_t n = 1; n <= story.size(); n += 3) {  // typed three letters a frame
      std::get<DrawText>(list.items[0]).utf8 = story.substr(0, n);
      renderer.draw(list);
      // The limit is checked after each draw, so a brief overshoot fails too, not just a high
      // total at the end.
      ASSERT_LE(renderer.text().cachedPixels(), std::size_t{4} << 20) << n;
    }
    // The capture has to exist before the draw that logs the error.
    LogCapture log;
    DrawList runaway;
    // Even at 100 pixels of width each, 3000 letters of size 200 would need 3000 * 100 * 200 = 60
    // million pixels, so the text must be refused with a logged error instead of being built.
    runaway.items.push_back(
        DrawText{std::string(3000, 'W'), {0, 0, 0, 0}, 200, TextAlign::UpperLeft, {}});
    renderer.draw(runaway);
    EXPECT_TRUE(log.contains(LogLevel::Error, "too large"));
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

TEST(SoftwareFrameTest, SavesAPngOrReportsFailure) {
  SoftwareFrame frame(8, 8, nullptr);
  DrawList list;
  list.clear = {0, 1, 0, 1};
  frame.draw(list);
  const test::TempDir folder;
  const auto path = folder.path() / "frame.png";
  ASSERT_TRUE(frame.savePng(path.string()));
  // The file size is read from disk, so the check does not rest on the return value alone.
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  // A path that cannot be opened must give false, not an exception.
  EXPECT_FALSE(frame.savePng("/nonexistent-dir/x.png"));
}

}  // namespace
}  // namespace engine
