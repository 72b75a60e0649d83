// Resources by path without extension: PNG and JPEG decoding, caching, sprites cut from a
// texture, texts and clips, and missing, broken or escaping paths giving none with an error.
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/Log.h"
#include "engine/resources/PictureCodec.h"
#include "engine/resources/PicturesAhead.h"
#include "engine/support/ForgedPng.h"
#include "engine/support/TempDir.h"

namespace engine {
namespace {

// A 16 x 16 picture: top half red, bottom half blue.
void writeSample(const std::filesystem::path& file, bool jpeg) {
  Texture t;
  t.width = t.height = 16;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Blue is the complement of red, so each pixel is purely one or the other, and row 0 is the
      // top.
      const std::uint8_t red = y < 8 ? 255 : 0;
      t.rgba.insert(t.rgba.end(), {red, 0, static_cast<std::uint8_t>(255 - red), 255});
    }
  }
  std::string error;
  // A fatal assertion needs a function returning void, and it leaves only this helper: the calling
  // constructor or test carries on.
  ASSERT_TRUE(writePicture(t, file, jpeg ? PictureFormat::Jpeg : PictureFormat::Png, error, 100))
      << error;
}

// The samples are split over two roots, so loading both animals shows that every root is searched.
// Each test has its own folder and its own Resources, so cached pictures and files written by one
// test cannot affect another.
class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() {
    // The folders must exist first, because opening an output stream does not create them.
    std::filesystem::create_directories(first / "gfx/Africa");
    std::filesystem::create_directories(second / "Language");
    std::filesystem::create_directories(second / "gfx/Africa");
    writeSample(first / "gfx/Africa/Antelope.png", false);
    writeSample(second / "gfx/Africa/Lion.jpg", true);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(second / "Language/Tw_En_mml2.txt") << "Play=Play\n";
    std::ofstream(second / "click.ogg") << "not really audio";
    resources.setRoots({first, second});
  }
  // Two asset roots side by side in one test folder, which also holds the file that
  // escaping paths must not reach.
  test::TempDir box;
  // Members are initialised in the order they are declared, so box must stay above the paths made
  // from it. It is also destroyed after resources.
  const std::filesystem::path first = box.path() / "first", second = box.path() / "second";
  Resources resources;
};

TEST_F(ResourcesTest, DecodesPngAndJpegFromAnyRootAndCaches) {
  auto png = resources.loadTexture("gfx/Africa/Antelope");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 16);
  EXPECT_EQ(png->height, 16);
  ASSERT_EQ(png->rgba.size(), 16u * 16u * 4u);
  EXPECT_EQ(png->rgba[0], 255);  // first pixel: red, top row first
  EXPECT_EQ(png->rgba[2], 0);
  // Skips eight rows of 16 pixels at 4 bytes each; offset 2 within a pixel is blue.
  EXPECT_EQ(png->rgba[(8 * 16) * 4 + 2], 255);  // row 8: blue
  // Compares the pointers, so the second load must return the same texture and not an equal copy.
  EXPECT_EQ(resources.loadTexture("gfx/Africa/Antelope"), png);
  EXPECT_EQ(resources.liveTextureCount(), 1u);
  auto jpg = resources.loadTexture("gfx/Africa/Lion");
  ASSERT_TRUE(jpg);
  EXPECT_NE(jpg->id, png->id);
  EXPECT_GT(jpg->rgba[0], jpg->rgba[2]) << "top row still more red than blue after JPEG blurring";
}

TEST_F(ResourcesTest, APictureLoadedWhileHeldIsFreedWithItsLastHolder) {
  std::weak_ptr<const Texture> weak;
  {
    // This is the only owner, so the picture goes when the block ends; a kept picture would
    // survive it.
    auto photo = resources.loadTexture("gfx/Africa/Antelope", Resources::Keep::WhileHeld);
    weak = photo;
    EXPECT_EQ(resources.liveTextureCount(), 1u);
    EXPECT_EQ(resources.keptBytes(), 0u);
  }
  EXPECT_TRUE(weak.expired()) << "a puzzle's photo does not outlive its scene";
  EXPECT_EQ(resources.liveTextureCount(), 0u);
  EXPECT_TRUE(resources.loadTexture("gfx/Africa/Antelope")) << "decoded again on demand";
}

TEST_F(ResourcesTest, SharedArtStaysDecodedAcrossScenesWithinTheBudget) {
  writeSample(first / "gfx/Button.png", false);  // three pictures of 1 KiB each
  const std::size_t picture = 16u * 16u * 4u;
  resources.setKeptBudget(2 * picture);
  // Only raw pointers are taken here. They stay valid because the cache itself holds both
  // pictures, which just fill the budget.
  const Texture* antelope = resources.loadSprite("gfx/Africa/Antelope")->texture.get();
  const Texture* lion = resources.loadTexture("gfx/Africa/Lion").get();
  EXPECT_EQ(resources.keptBytes(), 2 * picture);
  EXPECT_EQ(resources.liveTextureCount(), 2u) << "kept with no holder";
  const std::uint64_t antelopeId = antelope->id;
  // This load also makes Antelope more recent than Lion, which decides which of them is dropped
  // next.
  EXPECT_EQ(resources.loadTexture("gfx/Africa/Antelope")->id, antelopeId) << "not decoded again";
  // a third picture goes over the budget: the least recently loaded (Lion) goes
  const std::uint64_t lionId = lion->id;
  // Lion's id was copied beforehand because its pointer dangles once this load pushes the picture
  // out.
  resources.loadTexture("gfx/Button");
  EXPECT_EQ(resources.keptBytes(), 2 * picture);
  // A new id shows a new decode. Bringing Lion back pushes out Antelope, so Button and Lion are
  // now the kept pictures.
  EXPECT_NE(resources.loadTexture("gfx/Africa/Lion")->id, lionId) << "Lion was decoded again";
  // loading a kept picture while held takes it out of the kept ones
  resources.loadTexture("gfx/Africa/Lion", Resources::Keep::WhileHeld);
  // Lion left the cache and nobody held the result, so only Button's 1024 bytes remain.
  EXPECT_EQ(resources.keptBytes(), picture);
  // Lowering the budget drops pictures at once, without waiting for the next load.
  resources.setKeptBudget(0);
  EXPECT_EQ(resources.keptBytes(), 0u);
  EXPECT_EQ(resources.liveTextureCount(), 0u);
}

TEST_F(ResourcesTest, SpritesUseABottomLeftRectangle) {
  auto texture = resources.loadTexture("gfx/Africa/Antelope");
  auto bottom = Sprite::create(texture, {0, 0, 16, 4}, {0, 0});
  ASSERT_TRUE(bottom);
  // 16 rows less the strip's offset of 0 and its height of 4 gives 12.
  EXPECT_FLOAT_EQ(bottom->sourceTopLeft().y, 12.0f)
      << "the bottom strip starts 12 rows from the top";
  LogCapture log;
  // A rectangle wholly outside the 16 x 16 texture is refused, whereas one that partly overlaps it
  // is cut to fit.
  EXPECT_FALSE(Sprite::create(texture, {20, 20, 4, 4}));
  EXPECT_FALSE(Sprite::create(nullptr, {0, 0, 1, 1}));
  EXPECT_EQ(log.count(LogLevel::Error), 2u);
  auto clipped = Sprite::create(texture, {10, 0, 10, 10});
  ASSERT_TRUE(clipped);
  // Columns 10 to 15 are what is left of the requested ten.
  EXPECT_FLOAT_EQ(clipped->rect.w, 6.0f);
  auto sprite = resources.loadSprite("gfx/Africa/Antelope");
  ASSERT_TRUE(sprite);
  EXPECT_FLOAT_EQ(sprite->rect.w, 16.0f);
}

TEST_F(ResourcesTest, TextsAndClipsResolveTheirExtensions) {
  EXPECT_EQ(resources.loadText("Language/Tw_En_mml2").value_or(""), "Play=Play\n");
  auto clip = resources.loadAudioClip("click");
  ASSERT_TRUE(clip);
  // The clip records which file was found. The contents are not checked at this point, since the
  // sample is plain text.
  EXPECT_EQ(clip->file, (second / "click.ogg").string());
}

TEST_F(ResourcesTest, MissingBrokenOrEscapingPathsYieldNoneWithAnError) {
  std::ofstream(first / "gfx/Broken.png") << "not a picture";
  std::ofstream(first.parent_path() / "outside.png") << "x";
  LogCapture log;
  EXPECT_FALSE(resources.loadTexture("gfx/Africa/Zebra"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "gfx/Africa/Zebra"));
  EXPECT_FALSE(resources.loadTexture("gfx/Broken"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "cannot decode"));
  EXPECT_FALSE(resources.loadTexture("../outside"));
  EXPECT_FALSE(resources.loadTexture("/etc/passwd"));
  EXPECT_FALSE(resources.loadText("Language/None"));
  EXPECT_FALSE(resources.loadAudioClip("none"));
  EXPECT_FALSE(resources.loadSprite("none"));
}

// A 95-byte PNG claiming 60000 x 60000 pixels once made the loader allocate about 10 GB.
TEST_F(ResourcesTest, AForgedGiantOrACutShortPictureIsRefusedBeforeDecoding) {
  // The same resource path now exists in both roots. The forged file in the first root wins, and
  // its refusal does not fall back to the good JPEG in the second.
  std::ofstream(first / "gfx/Africa/Lion.png", std::ios::binary) << test::forgedPng();
  std::ifstream whole(second / "gfx/Africa/Lion.jpg", std::ios::binary);
  // The extra parentheses around the first argument keep this from being read as a function
  // declaration.
  std::string jpeg((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
  // The first half still holds the header with the size, but the end of the scan is gone.
  jpeg.resize(jpeg.size() / 2);
  std::ofstream(first / "gfx/Half.jpg", std::ios::binary) << jpeg;
  LogCapture log;
  EXPECT_FALSE(resources.loadTexture("gfx/Africa/Lion"))
      << "the data folder's copy is looked up first";
  EXPECT_TRUE(log.contains(LogLevel::Error, "60000 x 60000"));
  EXPECT_FALSE(resources.loadTexture("gfx/Half"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "cut short"));
  // The limit is one pixel less than the 3,600,000,000 claimed. The LL suffixes matter because
  // that product does not fit a 32-bit int.
  EXPECT_FALSE(Resources::decodeFile(first / "gfx/Africa/Lion.png", 60000LL * 60000LL - 1));
  // 4097 * 4096 is 16,781,312 pixels, one column of 4096 more than a 4096 x 4096 picture.
  std::ofstream(first / "gfx/Wide.png", std::ios::binary) << test::forgedPng(4097, 4096);
  EXPECT_FALSE(resources.loadTexture("gfx/Wide")) << "just over the largest the game shows";
}

TEST_F(ResourcesTest, PicturesDecodedAheadAreHandedOverAsIfLoadedHere) {
  {
    PicturesAhead ahead({first, second}, {"gfx/Africa/Antelope", "gfx/Africa/Lion", "gfx/None"});
    // The totals are checked right after the block, so both pictures must have been handed over by
    // the time this returns.
    ahead.handOver(resources);
  }  // the decoder has gone; its pictures live on here
  const std::size_t picture = 16u * 16u * 4u;
  EXPECT_EQ(resources.keptBytes(), 2 * picture) << "both decoded, the missing one not";
  EXPECT_EQ(resources.liveTextureCount(), 2u);
  // in the order they were loaded there: Antelope, the older, goes first
  resources.setKeptBudget(picture);
  // Ids rise with each picture, so this one serves as a dividing mark: anything decoded earlier
  // has a lower id and anything decoded later a higher one.
  const std::uint64_t firstIdFromHere = Resources::nextImageId();
  EXPECT_LT(resources.loadTexture("gfx/Africa/Lion")->id, firstIdFromHere) << "decoded ahead";
  // Loaded after Lion on purpose, as bringing Antelope back would push Lion out of a budget of one
  // picture.
  EXPECT_GT(resources.loadTexture("gfx/Africa/Antelope")->id, firstIdFromHere)
      << "decoded again, having left the budget first";
}

}  // namespace
}  // namespace engine
