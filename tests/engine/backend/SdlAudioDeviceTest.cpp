// The sound output on SDL's dummy driver: voices, overlap, stop, stale ids, bad clips,
// closing while quiet and opening again, what reaches the output (SDL's disk driver), and
// the silent fallback when the configured driver cannot open.
#include "engine/backend/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/log/Log.h"
#include "engine/support/TempDir.h"

namespace engine {
namespace {

// This file's clips, removed when the tests end.
const std::filesystem::path& clipFolder() {
  // Created at the first call and kept until the process ends, so the returned reference stays
  // valid and all tests share one folder.
  static const test::TempDir folder;
  return folder.path();
}

// A mono 16-bit WAV of `seconds` of a quiet square wave.
std::string writeWav(const std::string& name, double seconds) {
  const auto path = (clipFolder() / name).string();
  // Half of the 44100 Hz output rate, so these clips have to be resampled.
  const std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(rate * seconds);
  std::ofstream out(path, std::ios::binary);
  // Writes the value's bytes as they lie in memory, which is the order WAV needs on a
  // little-endian machine.
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size leaves out its own first 8 bytes: the header has 44, so 36 plus the data. One
  // second is 22050 samples, or 44100 bytes of data, and the size is 44136.
  out.write("RIFF", 4), u32(36 + samples * 2), out.write("WAVEfmt ", 8);
  // The format chunk: 16 bytes long, PCM, one channel, the rate, bytes per second, 2 bytes a frame
  // and 16 bits a sample.
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out.write("data", 4), u32(samples * 2);
  // The sign changes every 50 samples, so a full wave takes 100, about 220 Hz. -1000 is written as
  // its two's complement bits.
  for (std::uint32_t i = 0; i < samples; ++i)
    u16((i / 50) % 2 ? 1000 : static_cast<std::uint16_t>(-1000));
  return path;
}

TEST(SdlAudioDeviceTest, VoicesOverlapStopAndIgnoreStaleIds) {
  SdlAudioDevice device;
  EXPECT_FALSE(device.isOpen()) << "the output opens with the first sound";
  // Five seconds, so that no voice ends by itself while the checks run and a false `isPlaying` can
  // only come from a stop.
  const std::string clip = writeWav("animal-swap-audio-test.wav", 5.0);
  const int a = device.play(clip, false, 1.0f);
  ASSERT_TRUE(device.isOpen());
  const int b = device.play(clip, true, 0.5f);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  EXPECT_NE(a, b);
  EXPECT_TRUE(device.isPlaying(a));
  EXPECT_TRUE(device.isPlaying(b));
  device.stop(a);
  EXPECT_FALSE(device.isPlaying(a));
  EXPECT_TRUE(device.isPlaying(b));
  const int c = device.play(clip, false, 2.0f);  // may reuse a's channel
  device.stop(a);                                // a stale id must not stop c
  EXPECT_TRUE(device.isPlaying(c));
  // Also stale, so it must do nothing; the call is here to show that it does no harm.
  device.setVolume(a, 0.0f);
  // Ids that were never given out, zero and negative ones among them, are ignored by `stop` and
  // count as not playing.
  for (int v : {0, -3, 99999}) {
    device.stop(v);
    EXPECT_FALSE(device.isPlaying(v));
  }
  std::filesystem::remove(clip);
}

TEST(SdlAudioDeviceTest, PlaysThePackagedOggClips) {
  SdlAudioDevice device;
  for (const char* clip : {"Click.ogg", "Elephant.ogg"}) {
    EXPECT_GT(device.play(std::string(ANIMAL_SWAP_SOURCE_DIR "/assets/sound/") + clip, false, 1.0f),
              0)
        << clip;
  }
}

TEST(SdlAudioDeviceTest, TheMusicPlaysWhileDecodedAndASecondLoopToo) {
  SdlAudioDevice device;
  const std::string music = ANIMAL_SWAP_SOURCE_DIR "/assets/sound/Music.ogg";
  const int first = device.play(music, true, 0.8f);
  // The same file a second time must give a voice of its own with its own place in the music, not
  // the first one's id.
  const int second = device.play(music, true, 0.8f);  // while the first streams
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  EXPECT_NE(first, second);
  EXPECT_TRUE(device.isPlaying(first));
  EXPECT_TRUE(device.isPlaying(second));
  device.stop(first);
  EXPECT_FALSE(device.isPlaying(first));
  EXPECT_TRUE(device.isPlaying(second)) << "stopping one loop leaves the other";
  // Started after `first` was stopped, so it may take over what that voice used, which is the case
  // the stale stop below needs.
  const int again = device.play(music, true, 0.8f);
  EXPECT_TRUE(device.isPlaying(again));
  device.stop(first);  // stale: must not stop the new loop
  EXPECT_TRUE(device.isPlaying(again));
  device.stop(again);
  device.stop(second);
  EXPECT_FALSE(device.isPlaying(again));
  EXPECT_FALSE(device.isPlaying(second));
}

TEST(SdlAudioDeviceTest, ClosedWhileQuietAndOpenedAgainByTheNextSound) {
  const std::string sound = ANIMAL_SWAP_SOURCE_DIR "/assets/sound/";
  {
    SdlAudioDevice device;
    // Zero stands both for a closed output and for one that is playing; only an open output with
    // no voices counts quiet time.
    EXPECT_EQ(device.secondsQuiet(), 0.0) << "closed";
    const int music = device.play(sound + "Music.ogg", true, 1.0f);
    const int click = device.play(sound + "Click.ogg", false, 1.0f);
    ASSERT_GT(music, 0);
    ASSERT_GT(click, 0);
    EXPECT_EQ(device.secondsQuiet(), 0.0) << "playing";
    device.stop(music);
    device.stop(click);
    // Not strictly greater, as the clock may not have moved since the stop.
    EXPECT_GE(device.secondsQuiet(), 0.0);
    // Closing ends the voices too, so ids from before it are stale from here on.
    device.closeOutput();
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "SDL's audio thread is gone";
    EXPECT_FALSE(device.isPlaying(music));
    const int again = device.play(sound + "Music.ogg", true, 1.0f);
    const int clickAgain = device.play(sound + "Click.ogg", false, 1.0f);  // decoded before
    EXPECT_TRUE(device.isOpen());
    EXPECT_TRUE(device.isPlaying(again));
    EXPECT_TRUE(device.isPlaying(clickAgain));
    // This would fail if ids began again from the start with each opening, since the old id could
    // then belong to the new music.
    device.stop(music);  // stale since the close: must not stop the new music
    EXPECT_TRUE(device.isPlaying(again));
  }
  // The destructor closes the output that the second round of sounds opened.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(SdlAudioDeviceTest, ManyOneShotsGetVoices) {
  SdlAudioDevice device;
  const std::string clip = writeWav("animal-swap-audio-many.wav", 5.0);
  // The clips are far longer than the loop takes, so none has ended to make room when the later
  // ones start.
  for (int i = 0; i < 40; ++i) EXPECT_GT(device.play(clip, false, 1.0f), 0) << i;
  std::filesystem::remove(clip);
}

TEST(SdlAudioDeviceTest, MissingAndBrokenClipsDoNotPlay) {
  SdlAudioDevice device;
  const auto broken = (clipFolder() / "animal-swap-broken.wav").string();
  // Begins like a WAV but has no valid header after the tag, so it exists and still can't be
  // decoded.
  std::ofstream(broken) << "RIFF but not really";
  LogCapture log;
  EXPECT_EQ(device.play("/nonexistent/clip.ogg", false, 1.0f), 0);
  // The same missing file again: it is refused as before but adds no second error, so three failed
  // plays leave two errors.
  EXPECT_EQ(device.play("/nonexistent/clip.ogg", false, 1.0f), 0);
  EXPECT_EQ(device.play(broken, false, 1.0f), 0);
  EXPECT_EQ(log.count(LogLevel::Error), 2u) << "each bad clip is reported once";
  EXPECT_TRUE(log.contains(LogLevel::Error, "/nonexistent/clip.ogg"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "animal-swap-broken.wav"));
  std::filesystem::remove(broken);
}

// SDL's disk driver writes what the device mixes into a file: the whole chain (decoding,
// resampling a 22 kHz clip, mixing, SDL's output) is heard there.
TEST(SdlAudioDeviceTest, WhatIsPlayedReachesTheOutput) {
  const auto written = (clipFolder() / "animal-swap-output.raw").string();
  // Set before the device exists, as SDL reads the driver's name when audio starts, which is at
  // the first `play`.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", written.c_str(), 1);
  {
    // The block ends before the file is read, so the device is closed by then and nothing is still
    // writing to it.
    SdlAudioDevice device;
    ASSERT_GT(device.play(writeWav("animal-swap-audio-heard.wav", 1.0), false, 1.0f), 0);
    ASSERT_GT(device.play(ANIMAL_SWAP_SOURCE_DIR "/assets/sound/Music.ogg", true, 1.0f), 0);
    EXPECT_FALSE(device.isSilent());
    // Time for SDL's audio thread to write more than the 0.2 s read below.
    SDL_Delay(400);
  }
  // Put back for the tests that follow in this process.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::ifstream in(written, std::ios::binary);
  // 44100 / 5 = 8820 frames, times two sides: 17640 samples, or 35280 bytes.
  std::vector<std::int16_t> samples(44100 / 5 * 2);  // the first 0.2 s, stereo
  in.read(reinterpret_cast<char*>(samples.data()),
          static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
  // A short read would leave zeros at the end, and those would pass the comparison of the two
  // sides.
  ASSERT_EQ(in.gcount(), static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
  int loudest = 0;
  bool sidesEqual = true;
  // Steps by whole frames, left at `i` and right at `i + 1`.
  for (std::size_t i = 0; i < samples.size(); i += 2) {
    loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
    sidesEqual = sidesEqual && samples[i] == samples[i + 1];
  }
  EXPECT_GT(loudest, 900) << "the clips are heard (the square wave alone peaks at 1000)";
  EXPECT_TRUE(sidesEqual) << "mono clips play the same on both sides";
}

// Keep last: the fallback pins the dummy driver for the rest of the process.
TEST(SdlAudioDeviceTest, FallsBackToSilenceWithOneWarning) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // Installed before the device is made, so that no warning is missed.
  LogCapture log;
  SdlAudioDevice device;
  const std::string clip = writeWav("animal-swap-audio-silent.wav", 1.0);
  // Without a sound device the caller still gets a valid id, so a game needs no special case for
  // silence.
  EXPECT_GT(device.play(clip, false, 1.0f), 0);
  EXPECT_TRUE(device.isOpen());
  EXPECT_TRUE(device.isSilent());
  EXPECT_TRUE(log.contains(LogLevel::Warning, "no sound device"));
  // Closes and opens again to show that the fallback holds and that its warning isn't repeated.
  device.closeOutput();
  EXPECT_GT(device.play(clip, false, 1.0f), 0) << "opened again, silent";
  EXPECT_EQ(log.count(LogLevel::Warning), 1u);
  std::filesystem::remove(clip);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace engine
