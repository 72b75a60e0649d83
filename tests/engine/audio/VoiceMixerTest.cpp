// The mixer's sums, volumes, clipping, loops, one-shots ending, clips still being decoded and
// its voice ids, on small clips whose every sample is known.
#include "engine/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

// A complete clip of `samples` (interleaved when stereo).
std::shared_ptr<DecodedSound> clipOf(int channels, const std::vector<std::int16_t>& samples) {
  // Interleaved samples make one frame per `channels` values, so four stereo samples give a clip
  // of two frames.
  auto clip = std::make_shared<DecodedSound>(channels, samples.size() / channels);
  std::copy(samples.begin(), samples.end(), clip->samples.get());
  // Published only after the copy, as publishing is what lets the mixer read the frames; `true`
  // says that no more will follow.
  clip->publish(samples.size() / channels, true);
  return clip;
}

// `frames` stereo frames mixed, as left/right pairs flattened.
std::vector<std::int16_t> mixed(VoiceMixer& mixer, std::size_t frames) {
  // The buffer starts out as 777 rather than zero, so a mixer that left part of it unwritten, even
  // where silence is due, would fail the comparison.
  std::vector<std::int16_t> out(frames * 2, 777);
  mixer.mix(out.data(), frames);
  return out;
}

using Samples = std::vector<std::int16_t>;

TEST(VoiceMixerTest, MixesVoicesAtTheirVolumesAndClipsTheSum) {
  struct Case {
    const char* what;
    int channels;
    Samples clip;
    float volume;
    int copies;
    Samples expected;  // two frames, stereo
  };
  // The last row sums to 60000 and -60000, which must stop at the 16-bit limits instead of
  // wrapping round. Volume 3.0 acts as 1.0, so 1000 stays 1000.
  const Case cases[] = {
      {"mono to both sides", 1, {1000, -2000}, 1.0f, 1, {1000, 1000, -2000, -2000}},
      {"stereo kept apart", 2, {1000, -1000, 300, 400}, 1.0f, 1, {1000, -1000, 300, 400}},
      {"half volume", 1, {1000, -2000}, 0.5f, 1, {500, 500, -1000, -1000}},
      {"volume past full is full", 1, {1000, 0}, 3.0f, 1, {1000, 1000, 0, 0}},
      {"two voices add", 1, {1000, -2000}, 1.0f, 2, {2000, 2000, -4000, -4000}},
      {"the sum clips", 1, {30000, -30000}, 1.0f, 2, {32767, 32767, -32768, -32768}},
  };
  for (const Case& c : cases) {
    // A new mixer for each case, since the looping voices of the case before would otherwise be
    // added to this one's sum.
    VoiceMixer mixer;
    const auto clip = clipOf(c.channels, c.clip);
    for (int i = 0; i < c.copies; ++i) ASSERT_GT(mixer.start(clip, true, c.volume), 0) << c.what;
    EXPECT_EQ(mixed(mixer, 2), c.expected) << c.what;
  }
}

TEST(VoiceMixerTest, OneShotsEndAndLoopsWrapInsideABuffer) {
  VoiceMixer mixer;
  const auto clip = clipOf(1, {100, 200, 300});
  const int once = mixer.start(clip, false, 1.0f);
  // Five frames are asked of a three-frame clip: the last two are silence, and the voice ends
  // within this same call.
  EXPECT_EQ(mixed(mixer, 5), (Samples{100, 100, 200, 200, 300, 300, 0, 0, 0, 0}));
  EXPECT_FALSE(mixer.isPlaying(once)) << "ended";
  EXPECT_FALSE(mixer.anyPlaying());
  const int loop = mixer.start(clip, true, 1.0f);
  // The fourth frame is the clip's first again, which leaves the loop at its second frame; the
  // next call therefore begins with 200.
  EXPECT_EQ(mixed(mixer, 4), (Samples{100, 100, 200, 200, 300, 300, 100, 100}));
  EXPECT_EQ(mixed(mixer, 2), (Samples{200, 200, 300, 300})) << "goes on where it was";
  EXPECT_TRUE(mixer.isPlaying(loop));
  mixer.stop(loop);
  EXPECT_EQ(mixed(mixer, 1), (Samples{0, 0})) << "silence once nothing plays";
}

TEST(VoiceMixerTest, AClipStillBeingDecodedWaitsForItsNextFrames) {
  VoiceMixer mixer;
  auto clip = std::make_shared<DecodedSound>(1, 4);
  // All four frames are written now, but only published ones may be heard, so the 40 in the last
  // must never come out.
  for (std::int16_t i = 0; i < 4; ++i) clip->samples[i] = static_cast<std::int16_t>(10 * (i + 1));
  clip->publish(1, false);
  const int voice = mixer.start(clip, false, 1.0f);
  EXPECT_EQ(mixed(mixer, 3), (Samples{10, 10, 0, 0, 0, 0}));
  EXPECT_TRUE(mixer.isPlaying(voice)) << "not ended: the rest is not decoded yet";
  clip->publish(3, false);
  EXPECT_EQ(mixed(mixer, 3), (Samples{20, 20, 30, 30, 0, 0}));
  // The count stays at 3 and only the end is announced. The voice has already played those three,
  // so the next mix finds nothing left and ends it.
  clip->publish(3, true);  // it turned out three frames long
  EXPECT_EQ(mixed(mixer, 1), (Samples{0, 0}));
  EXPECT_FALSE(mixer.isPlaying(voice));
  const auto empty = clipOf(1, {});
  const int emptyLoop = mixer.start(empty, true, 1.0f);
  EXPECT_EQ(mixed(mixer, 1), (Samples{0, 0}));
  EXPECT_FALSE(mixer.isPlaying(emptyLoop)) << "an empty loop ends instead of spinning";
}

TEST(VoiceMixerTest, IdsAreNeverReusedAndVoicesRunOut) {
  VoiceMixer mixer;
  const auto clip = clipOf(1, {5});
  const int a = mixer.start(clip, true, 1.0f);
  // Frees the voice at once, so the next start could take the same place; its id must differ all
  // the same.
  mixer.stop(a);
  const int b = mixer.start(clip, true, 1.0f);
  EXPECT_NE(a, b);
  mixer.stop(a);  // stale
  mixer.setVolume(a, 0.0f);
  EXPECT_TRUE(mixer.isPlaying(b));
  EXPECT_EQ(mixed(mixer, 1), (Samples{5, 5})) << "a stale id changed nothing";
  for (int v : {0, -1}) EXPECT_FALSE(mixer.isPlaying(v));
  EXPECT_EQ(mixer.start(nullptr, false, 1.0f), 0);
  int playing = 1;  // b
  // Twice as many starts as there are voices; each refused one returns 0 and adds nothing, so the
  // total stops at the limit.
  for (int i = 0; i < 2 * VoiceMixer::kMaxVoices; ++i) playing += mixer.start(clip, true, 1.0f) > 0;
  EXPECT_EQ(playing, VoiceMixer::kMaxVoices);
  mixer.stop(b);
  EXPECT_GT(mixer.start(clip, false, 1.0f), 0) << "a voice stopped is free again";
  // The one-shot just started took the only free voice, so this start is refused.
  EXPECT_EQ(mixer.start(clip, false, 1.0f), 0);
}

}  // namespace
}  // namespace engine
