// Checks the spoken clips: every key of the language tables has one in every language under
// the name the game looks up, none is left over, each decodes as Ogg Vorbis with sound in it
// and no sample at full scale, and all of them together stay within their size budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "toolkit/localization/S_VoiceScript.h"

// The decoder is compiled into this check only; the game plays clips through its audio device.
#include <stb/stb_vorbis.h>

namespace fs = std::filesystem;

namespace {

using Assets::Scripts::UUtility::S_VoiceScript;

const fs::path kAssets = fs::path(ANIMAL_SWAP_SOURCE_DIR) / "assets";
constexpr const char* kLanguages[] = {"en", "zh_TW", "zh_CN", "ja"};
constexpr std::uintmax_t kAllClipsMaxBytes = 8u * 1024 * 1024;
constexpr int kSilentPeak = 3277;  // a tenth of full scale
constexpr int kFullScale = 32767;

// The spoken keys of the English table (every table has the same keys).
std::vector<std::string> spokenKeys() {
  std::ifstream table(kAssets / "Language" / "Tw_En_mml2.mml2");
  std::vector<std::string> keys;
  for (std::string line; std::getline(table, line);) {
    const auto at = line.find("<:>");
    if (at == std::string::npos) continue;
    std::string key = line.substr(0, at);
    if (S_VoiceScript::isSpoken(key)) keys.push_back(std::move(key));
  }
  return keys;
}

TEST(VoiceClips, EverySpokenKeyHasAClipInEveryLanguageAndNoneIsLeftOver) {
  const std::vector<std::string> keys = spokenKeys();
  ASSERT_GT(keys.size(), 100u);
  std::set<std::string> names;
  for (const std::string& key : keys) names.insert(S_VoiceScript::clipName(key) + ".ogg");
  ASSERT_EQ(names.size(), keys.size()) << "two keys share a clip name";
  for (const char* lang : kLanguages) {
    const fs::path folder = kAssets / "sound" / "voice" / lang;
    for (const std::string& key : keys) {
      EXPECT_TRUE(fs::exists(folder / (S_VoiceScript::clipName(key) + ".ogg")))
          << lang << ": no clip for \"" << key << "\"";
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
      EXPECT_TRUE(names.count(entry.path().filename().string()))
          << lang << ": " << entry.path().filename() << " belongs to no key";
    }
  }
}

TEST(VoiceClips, EachClipIsHeardAndNotClipped) {
  std::uintmax_t total = 0;
  for (const char* lang : kLanguages) {
    for (const auto& entry : fs::directory_iterator(kAssets / "sound" / "voice" / lang)) {
      total += entry.file_size();
      int channels = 0, rate = 0;
      short* samples = nullptr;
      const int frames =
          stb_vorbis_decode_filename(entry.path().c_str(), &channels, &rate, &samples);
      const std::string name = std::string(lang) + "/" + entry.path().filename().string();
      if (frames <= 0) {
        ADD_FAILURE() << name << " does not decode as Ogg Vorbis";
        continue;
      }
      int peak = 0;
      for (int i = 0; i < frames * channels; ++i) peak = std::max(peak, std::abs(int(samples[i])));
      std::free(samples);
      EXPECT_EQ(channels, 1) << name;
      EXPECT_GT(frames, rate / 10) << name << " is shorter than a tenth of a second";
      EXPECT_GT(peak, kSilentPeak) << name << " is silent";
      EXPECT_LT(peak, kFullScale) << name << " reaches full scale";
    }
  }
  EXPECT_LE(total, kAllClipsMaxBytes);
}

}  // namespace
