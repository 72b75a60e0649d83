// Clips read at the output's rate: an Ogg at it (decoded straight in), an Ogg and a WAV at
// other rates (through SDL's resampler), each whole, as long as its source and not silent;
// and files it cannot read.
#include "engine/backend/ClipDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/support/TempDir.h"

namespace engine {
namespace {

constexpr int kOutputRate = 44100;

// A mono 16-bit WAV at 22050 Hz: `seconds` of a square wave.
std::string writeWav(const std::filesystem::path& folder, double seconds) {
  const auto path = (folder / "tone.wav").string();
  const std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(rate * seconds);
  std::ofstream out(path, std::ios::binary);
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4), u32(36 + samples * 2), out.write("WAVEfmt ", 8);
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out.write("data", 4), u32(samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i)
    u16((i / 50) % 2 ? 1000 : static_cast<std::uint16_t>(-1000));
  return path;
}

TEST(ClipDecoderTest, ClipsComeWholeAtTheOutputsRate) {
  const test::TempDir folder;
  struct Case {
    std::string path;
    double seconds;  // the source's length
  } cases[] = {
      {ANIMAL_SWAP_SOURCE_DIR "/assets/sound/Cheer.ogg", 2.2},          // 44.1 kHz
      {ANIMAL_SWAP_SOURCE_DIR "/assets/sound/voice/en/yes.ogg", 0.51},  // 16 kHz
      {writeWav(folder.path(), 1.5), 1.5},                              // 22.05 kHz
  };
  for (const Case& c : cases) {
    std::string error;
    std::unique_ptr<ClipDecoder> decoder = ClipDecoder::open(c.path, kOutputRate, error);
    ASSERT_TRUE(decoder) << c.path << ": " << error;
    decoder->decodeAll();
    const DecodedSound& clip = *decoder->clip();
    ASSERT_TRUE(clip.complete) << c.path;
    EXPECT_EQ(clip.channels, 1) << c.path;
    const std::size_t frames = clip.framesReady;
    EXPECT_NEAR(static_cast<double>(frames), c.seconds * kOutputRate, 0.01 * kOutputRate) << c.path;
    int loudest = 0;
    for (std::size_t i = 0; i < frames; ++i)
      loudest = std::max(loudest, std::abs(static_cast<int>(clip.samples[i])));
    EXPECT_GT(loudest, 500) << c.path << " is not silent";
    EXPECT_FALSE(decoder->decodeSome()) << "nothing is left to decode";
  }
}

TEST(ClipDecoderTest, FilesItCannotReadSayWhy) {
  const test::TempDir folder;
  const auto broken = (folder.path() / "broken.ogg").string();
  std::ofstream(broken) << "OggS and then nothing";
  const auto text = (folder.path() / "notes.wav").string();
  std::ofstream(text) << "not a sound";
  for (const std::string& path : {std::string("/nonexistent/clip.ogg"), broken, text}) {
    std::string error;
    EXPECT_FALSE(ClipDecoder::open(path, kOutputRate, error)) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
}

}  // namespace
}  // namespace engine
