// Base64: known encodings, the web-safe form, keyed scrambling and hostile input.
#include "library/codec/CBase64Util.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "library/log/CLog.h"
#include "library/text/CUtf8.h"

using namespace Assets::Scripts::CUtility;
using testing::HasSubstr;
using testing::SizeIs;

TEST(CBase64Util, KnownEncodingsInBothForms) {
  struct Case {
    std::string raw, standard, webSafe;
  };
  // "ab" has 16 bits, which take three digits and one '=' of padding; the web-safe form drops the
  // '='. The last row's bits split into the values 62, 63, 62, 63, the two digits in which the
  // alphabets differ.
  const Case cases[] = {
      {"", "", ""},
      {"a", "YQ==", "YQ"},
      {"ab", "YWI=", "YWI"},
      {"abc", "YWJj", "YWJj"},
      {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
      {"\xfb\xff\xbf", "+/+/", "-_-_"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CBase64Util::encodeToBase64(std::nullopt, c.raw, false), c.standard);
    // An empty key here and an absent key above must both give the plain, unscrambled encoding.
    EXPECT_EQ(CBase64Util::encodeToBase64WS("", c.raw), c.webSafe);
    const CBytes bytes(c.raw.begin(), c.raw.end());
    EXPECT_EQ(CBase64Util::_encodeToBase64(&bytes, false), c.standard);
    // Decoding to text passes through UTF-8 repair, so the last row, which is not valid UTF-8, is
    // compared with its sanitized form. The byte overloads below return the raw bytes.
    EXPECT_EQ(CBase64Util::decodeFromBase64WS(std::nullopt, c.webSafe), CUtf8::sanitize(c.raw));
    EXPECT_EQ(CBase64Util::decodeFromBase64WS(c.webSafe), bytes);
    EXPECT_EQ(CBase64Util::_decodeFromBase64(c.standard, false), bytes);
  }
  // Unpadded standard base64 is accepted with either flag.
  EXPECT_EQ(CBase64Util::decodeFromBase64(std::nullopt, "YWI", false), "ab");
  EXPECT_EQ(CBase64Util::decodeFromBase64(std::nullopt, "YWI", true), "ab");
  // Absent input stays absent, even with a key, so callers can tell it from an empty string.
  EXPECT_EQ(CBase64Util::encodeToBase64("k", std::nullopt, true), std::nullopt);
  EXPECT_EQ(CBase64Util::decodeFromBase64("k", std::nullopt, true), std::nullopt);
  EXPECT_EQ(CBase64Util::_encodeToBase64(nullptr, true), std::nullopt);
}

TEST(CBase64Util, WebSafeOutputHasNoPaddingSlashOrPlus) {
  std::mt19937 rng(7);
  // Lengths 0 to 63 cover every remainder modulo 3, and so the cases where standard Base64 would
  // add no, one or two '=' signs.
  for (int n = 0; n < 64; ++n) {
    CBytes bytes(static_cast<std::size_t>(n));
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    const std::string ws = *CBase64Util::encodeToBase64WS(&bytes);
    EXPECT_EQ(ws.find_first_of("=/+"), std::string::npos) << ws;
    EXPECT_EQ(CBase64Util::decodeFromBase64WS(ws), bytes);
  }
}

TEST(CBase64Util, KeyedRoundTripForAnyText) {
  const char* texts[] = {"",
                         "a",
                         "hello world",
                         "\xe7\x8c\xab\xe3\x81\xa8\xe7\x8a\xac",
                         "\xf0\x9f\x90\x98 elephant",
                         "Assets.Scripts.AView.Pref.PreferencesUser.mC1MaxLevelNo=12"};
  for (const char* key : {"device-1|Assets.Scripts.AView.Pref.PreferencesUser.mC1", "k"}) {
    for (const char* t : texts) {
      const auto enc = CBase64Util::encodeToBase64WS(key, t);
      ASSERT_TRUE(enc);
      EXPECT_EQ(CBase64Util::decodeFromBase64WS(key, *enc), t);
    }
  }
  // The round trips above would also pass if the key were ignored, so this checks that a key
  // really changes the output.
  EXPECT_NE(CBase64Util::encodeToBase64WS("k", "hello"),
            CBase64Util::encodeToBase64WS("", "hello"));
  EXPECT_EQ(CBase64Util::encodeToBase64WS("", "hello"),
            CBase64Util::encodeToBase64WS(std::nullopt, "hello"));
}

TEST(CBase64Util, ScrambleRepeatsTheHashBytesEveryFour) {
  // Starting from zero bytes leaves just the pattern that the key produces.
  CBytes zeros(8, 0);
  CBase64Util::scramble(zeros, "key");
  // Made unsigned so that the shifts below bring in zeros rather than copies of the sign bit.
  const auto h = static_cast<std::uint32_t>(CBase64Util::keyHash("key"));
  // The lowest byte of the hash comes first and the pattern restarts every four bytes: index 5
  // gives 5 % 4 = 1, hence h >> 8.
  for (std::size_t i = 0; i < 8; ++i)
    EXPECT_EQ(zeros[i], static_cast<std::uint8_t>(h >> (8 * (i % 4)))) << i;
  // The hash is fixed forever: stored values depend on it.
  EXPECT_EQ(CBase64Util::keyHash(""), static_cast<std::int32_t>(2166136261u));
  // This value and the one above exceed the largest signed 32-bit number, so the casts turn them
  // into the negative numbers with the same bits.
  EXPECT_EQ(CBase64Util::keyHash("a"), static_cast<std::int32_t>(0xe40c292cu));
}

// The encoded text carries nothing that reveals a wrong key: decoding still returns a value and
// logs nothing, so a caller must not take a result as proof that the key matched.
TEST(CBase64Util, WrongKeyGivesGarbledTextNotAnError) {
  CLogCapture capture;
  const auto enc = *CBase64Util::encodeToBase64WS("right", "\xe7\x8c\xab\xe7\x8c\xab");
  const auto dec = *CBase64Util::decodeFromBase64WS("wrong", enc);
  EXPECT_NE(dec, "\xe7\x8c\xab\xe7\x8c\xab");
  EXPECT_TRUE(capture.all().empty());
}

TEST(CBase64Util, InvalidTextDecodesToEmptyWithAWarning) {
  // The inputs cover a lone digit left over, which holds 6 bits and so no whole byte, a character
  // outside the alphabet, data after padding, padding with too few digits before it, and bytes
  // beyond ASCII.
  const char* bad[] = {"Y",       "YWJjZ", "YW!j", "YQ=a", "====", "Y===", "\xff\xfe\xfd\xfc",
                       "YQ==YQ=="};
  for (const char* b : bad) {
    // A fresh capture for each input lets the count below require exactly one warning per failure.
    CLogCapture capture;
    EXPECT_EQ(CBase64Util::decodeFromBase64(std::nullopt, b, false), "") << b;
    ASSERT_THAT(capture.out(), SizeIs(1)) << b;
    EXPECT_THAT(capture.out()[0], HasSubstr("[Warnning] CBase64Util.decodeFromBase64"));
    std::string error;
    // The byte form returns no value and fills the error text, so failure differs from a
    // successful empty result; the text form above gives "" for both.
    EXPECT_FALSE(CBase64Util::_decodeFromBase64(b, false, &error)) << b;
    EXPECT_FALSE(error.empty());
  }
  // Line breaks inside are skipped.
  EXPECT_EQ(CBase64Util::decode("YW\r\nJj"), CBytes({'a', 'b', 'c'}));
  std::string error;
  EXPECT_FALSE(CBase64Util::_decodeFromBase64(std::nullopt, true, &error));
  EXPECT_THAT(error, HasSubstr("arg"));
}

TEST(CBase64Util, DecodedBytesThatAreNotUtf8BecomeReplacementCharacters) {
  // 0xff can never occur in UTF-8, and 0xe7 0x8c is a three-byte character cut short; the cut pair
  // becomes one replacement character, not two.
  const CBytes bytes{'a', 0xff, 'b', 0xe7, 0x8c};
  // The expected text is split into two literals because a 'b' directly after \xBD would be read
  // as another hex digit of the escape.
  EXPECT_EQ(CBase64Util::decodeFromBase64WS(std::nullopt, *CBase64Util::encodeToBase64WS(&bytes)),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
}

TEST(CBase64Util, RandomTextsDecodeOrFailCleanly) {
  std::mt19937 rng(5);
  const std::string alphabet = "ABCxyz019+/-_= \r\n\xff\x80";
  CLogCapture capture;
  for (int i = 0; i < 3000; ++i) {
    std::string t;
    // Lengths run from 0 to 11, so incomplete groups of four are common.
    for (int k = static_cast<int>(rng() % 12); k > 0; --k) t += alphabet[rng() % alphabet.size()];
    const bool webSafe = rng() % 2 == 0;
    const auto bytes = CBase64Util::_decodeFromBase64(t, webSafe);
    const auto text = CBase64Util::decodeFromBase64(std::nullopt, t, webSafe);
    ASSERT_TRUE(text);
    // The two entry points must agree: the text is the repaired form of the bytes, or empty when
    // the bytes could not be decoded.
    const std::string expected =
        bytes ? CUtf8::sanitize(std::string(bytes->begin(), bytes->end())) : std::string();
    EXPECT_EQ(*text, expected) << testing::PrintToString(t);
  }
}
