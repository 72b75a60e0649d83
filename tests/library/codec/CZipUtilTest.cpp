// gzip: round trips, interoperability with zlib's own reader, and damaged input.
#include "library/codec/CZipUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

#include "library/log/CLog.h"

using namespace Assets::Scripts::CUtility;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

CBytes bytesOf(std::string_view s) { return CBytes(s.begin(), s.end()); }

// Repeats one sentence and cuts it to exactly pSize bytes, which gives input that compresses well.
CBytes sampleText(std::size_t pSize) {
  std::string s;
  while (s.size() < pSize) s += "The elephant swaps the giraffe's piece. ";
  s.resize(pSize);
  return bytesOf(s);
}

}  // namespace

TEST(CZipUtil, RoundTripsAndWritesAGzipHeader) {
  for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{1000}, std::size_t{300'000}}) {
    const CBytes raw = sampleText(n);
    const CBytes z = CZipUtil::compress(raw);
    // A gzip member has a 10-byte header and an 8-byte trailer, so even empty input gives at least
    // 18 bytes.
    ASSERT_GE(z.size(), 18u);
    EXPECT_EQ(z[0], 0x1f);
    EXPECT_EQ(z[1], 0x8b);
    EXPECT_EQ(CZipUtil::uncompress(z), raw) << n;
  }
  std::mt19937 rng(3);
  // Random bytes hardly compress, which covers output about as large as the input.
  CBytes noise(70'000);
  for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
  EXPECT_EQ(CZipUtil::uncompress(CZipUtil::compress(noise)), noise);
}

TEST(CZipUtil, ReadsWhatZlibsGzipWriterWritesIncludingSeveralMembers) {
  const std::string path = std::string(ANIMAL_SWAP_BINARY_DIR) + "/zip-test.gz";
  gzFile f = gzopen(path.c_str(), "wb9");
  ASSERT_NE(f, nullptr);
  gzputs(f, "first member ");
  gzclose(f);
  // Append mode adds a second complete gzip member after the first, so the reader must go on past
  // the first trailer instead of stopping there.
  f = gzopen(path.c_str(), "ab");
  gzputs(f, "second member");
  gzclose(f);
  std::FILE* in = std::fopen(path.c_str(), "rb");
  CBytes file(4096);
  // The buffer is larger than the file; shrinking it to the count read keeps unused zeros from
  // following the last member.
  file.resize(std::fread(file.data(), 1, file.size(), in));
  std::fclose(in);
  std::remove(path.c_str());
  EXPECT_EQ(CZipUtil::uncompress(file), bytesOf("first member second member"));
}

// Zero bytes are not a valid gzip stream, yet they count as empty data and not as damage, so no
// warning is due.
TEST(CZipUtil, ZeroBytesDecompressToZeroBytesSilently) {
  CLogCapture capture;
  EXPECT_EQ(CZipUtil::uncompress({}), CBytes{});
  EXPECT_EQ(CZipUtil::decodeBase64WS_AndUncompressToBytes(""), CBytes{});
  EXPECT_THAT(capture.out(), IsEmpty());
}

TEST(CZipUtil, DamagedInputGivesNothingWithOneWarning) {
  const CBytes good = CZipUtil::compress(sampleText(5000));
  CBytes flipped = good;
  flipped[good.size() / 2] ^= 0xff;
  CBytes badCrc = good;
  // The trailer is four bytes of CRC and then four of length, so the sixth byte from the end lies
  // in the CRC.
  badCrc[good.size() - 6] ^= 0x01;
  CBytes hugeSize = good;  // a forged length in the trailer
  // The length is stored lowest byte first, so changing the last byte claims more than four
  // billion bytes for 5000 real ones.
  hugeSize[good.size() - 1] = 0xff;
  // The first cases are text without a gzip header, the header alone, a trailer short of one byte,
  // and half a stream.
  const CBytes cases[] = {
      bytesOf("not gzip at all"),
      CBytes(good.begin(), good.begin() + 10),
      CBytes(good.begin(), good.end() - 1),
      CBytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
      flipped,
      badCrc,
      hugeSize,
      [&] {
        // A further gzip member may follow the first, but a stray byte counts as damage even
        // though the data before it is intact.
        CBytes trailing = good;
        trailing.push_back(0);
        return trailing;
      }(),
  };
  for (const auto& c : cases) {
    CLogCapture capture;
    std::string error;
    EXPECT_FALSE(CZipUtil::uncompress(c, &error)) << c.size();
    EXPECT_FALSE(error.empty());
    EXPECT_THAT(capture.out(), SizeIs(1));
  }
}

TEST(CZipUtil, Base64WrappedTextsRoundTrip) {
  for (const char* t : {"", "a", "\xe7\x8c\xab\xe3\x81\xa8 and \xf0\x9f\x90\x98"}) {
    // The packed text uses the web-safe alphabet without padding, as the next check confirms.
    const auto packed = CZipUtil::compressStringAndEncodeBase64WS(t);
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->find_first_of("=/+"), std::string::npos);
    EXPECT_EQ(CZipUtil::decodeBase64WS_AndUncompressToString(*packed), t);
  }
  const CBytes raw = sampleText(100);
  EXPECT_EQ(CZipUtil::decodeBase64WS_AndUncompressToBytes(
                *CZipUtil::compressBytesAndEncodeBase64WS(&raw)),
            raw);
  // A null pointer or absent text passes through as absent in both directions, unlike empty text,
  // which round-trips as "".
  EXPECT_EQ(CZipUtil::compressBytesAndEncodeBase64WS(nullptr), std::nullopt);
  EXPECT_EQ(CZipUtil::compressStringAndEncodeBase64WS(std::nullopt), std::nullopt);
  EXPECT_EQ(CZipUtil::decodeBase64WS_AndUncompressToString(std::nullopt), std::nullopt);
  EXPECT_EQ(CZipUtil::decodeBase64WS_AndUncompressToBytes(std::nullopt), std::nullopt);
}

TEST(CZipUtil, Base64WrappedGarbageGivesEmptyTextWithOneWarning) {
  // The first two fail as Base64. "YWJj" decodes to "abc", which is not gzip, and the last holds
  // only 6 bytes, too few for a gzip stream.
  for (const char* bad : {"Y", "!!!!", "YWJj", "H4sIAAAA"}) {
    CLogCapture capture;
    EXPECT_EQ(CZipUtil::decodeBase64WS_AndUncompressToString(bad), "") << bad;
    // Whichever layer fails, the two together must log one warning, not one each.
    EXPECT_THAT(capture.out(), SizeIs(1)) << bad;
  }
}

TEST(CZipUtil, RandomDamageNeverReadsOutOfBounds) {
  // Under the sanitizers this is the check: any prefix or byte damage of a real stream
  // either decodes to the original or fails cleanly.
  const CBytes raw = sampleText(3000);
  const CBytes good = CZipUtil::compress(raw);
  std::mt19937 rng(12);
  CLogCapture capture;
  for (int i = 0; i < 400; ++i) {
    // The + 1 lets the prefix be anything from empty to the whole stream.
    CBytes bad(good.begin(), good.begin() + static_cast<long>(rng() % (good.size() + 1)));
    // The new byte may equal the old one or fall in a header field that does not affect the data,
    // so a changed stream may still decode.
    if (!bad.empty() && rng() % 2) bad[rng() % bad.size()] = static_cast<std::uint8_t>(rng());
    const auto out = CZipUtil::uncompress(bad);
    if (out) {
      // An empty prefix decodes to empty bytes; any other success must give the full original,
      // never a part of it.
      EXPECT_EQ(*out, bad.empty() ? CBytes{} : raw);
    }
  }
}
