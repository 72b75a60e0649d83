// gzip through zlib's deflate/inflate with the gzip wrapper (window bits 15 + 16).
#include "library/codec/CZipUtil.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "library/codec/CBase64Util.h"
#include "library/log/CLog.h"
#include "library/text/CUtf8.h"

namespace Assets::Scripts::CUtility {

namespace {

// Compresses bytes to gzip in memory and back, and joins both directions with CBase64Util for
// storage as text. Each direction runs one zlib stream in a loop: refill the input slice once zlib
// has used it up, make room for output, call zlib again until the stream ends. Decompression is
// all or nothing, since an error in a later member also drops the output of the earlier ones. The
// text operations compress first and encode second, and the way back decodes before it
// decompresses. No state is kept between calls.
constexpr int kGzipWindowBits = 15 + 16;
// zlib counts available bytes in uInt, which can be narrower than size_t, so longer buffers are
// handed over in slices of at most this size.
constexpr std::size_t kMaxChunk = std::numeric_limits<uInt>::max();

void warn(std::string_view pOperation, const std::string& pError) {
  CLog::w("[Warnning] CZipUtil." + std::string(pOperation) + ": " + pError);
}

}  // namespace

CBytes CZipUtil::compress(std::span<const std::uint8_t> pRawData) {
  z_stream z{};
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK)
    return {};
  CBytes out(deflateBound(&z, static_cast<uLong>(pRawData.size())));
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(std::min(out.size(), kMaxChunk));
  const std::uint8_t* in = pRawData.data();
  std::size_t left = pRawData.size();
  int rc = Z_OK;
  do {
    if (z.avail_in == 0 && left > 0) {
      z.next_in = const_cast<Bytef*>(in);
      z.avail_in = static_cast<uInt>(std::min(left, kMaxChunk));
      in += z.avail_in;
      left -= z.avail_in;
    }
    if (z.avail_out == 0) {
      const std::size_t used = out.size();
      out.resize(used * 2 + 64);
      z.next_out = out.data() + used;
      z.avail_out = static_cast<uInt>(std::min(out.size() - used, kMaxChunk));
    }
    // left counts the bytes not yet handed to zlib, so the last slice goes in with Z_FINISH. For
    // empty input left is 0 from the start, and the result is still a complete gzip member without
    // content.
    rc = deflate(&z, left == 0 ? Z_FINISH : Z_NO_FLUSH);
  } while (rc == Z_OK || rc == Z_BUF_ERROR);
  out.resize(static_cast<std::size_t>(z.next_out - out.data()));
  deflateEnd(&z);
  return out;
}

std::optional<CBytes> CZipUtil::uncompress(std::span<const std::uint8_t> pZippedBytes,
                                           std::string* pError) {
  auto fail = [&](std::string pWhy) -> std::optional<CBytes> {
    warn("uncompress", pWhy);
    if (pError) *pError = std::move(pWhy);
    return std::nullopt;
  };
  // Zero bytes hold no gzip member, so they decompress to zero bytes.
  if (pZippedBytes.empty()) return CBytes{};
  z_stream z{};
  if (inflateInit2(&z, kGzipWindowBits) != Z_OK) return fail("zlib could not start");
  // The trailer's size field (the last member's size mod 2^32) sizes the buffer, within
  // a bound so that a forged trailer cannot ask for a huge allocation up front.
  std::size_t hint = pZippedBytes.size() * 4;
  if (pZippedBytes.size() >= 18) {
    const std::uint8_t* t = pZippedBytes.data() + pZippedBytes.size() - 4;
    // The field is little endian: the hex bytes 10 27 00 00 give 16 + 39 * 256 = 10000. t[3] is
    // widened first because shifting it by 24 as an int could reach the sign bit.
    const std::size_t isize = t[0] | t[1] << 8 | t[2] << 16 | std::size_t{t[3]} << 24;
    // For 100 input bytes the claimed size is cut at 103200; a claim that is too small only costs
    // some doublings later.
    hint = std::min(isize, pZippedBytes.size() * 1032);
  }
  // The minimum keeps the size above zero, which the doubling inside the loop relies on.
  CBytes out(std::max<std::size_t>(hint, 1024));
  std::size_t produced = 0;
  const std::uint8_t* in = pZippedBytes.data();
  std::size_t left = pZippedBytes.size();
  std::string error;
  for (;;) {
    if (z.avail_in == 0 && left > 0) {
      z.next_in = const_cast<Bytef*>(in);
      z.avail_in = static_cast<uInt>(std::min(left, kMaxChunk));
      in += z.avail_in;
      left -= z.avail_in;
    }
    if (produced == out.size()) out.resize(out.size() * 2);
    z.next_out = out.data() + produced;
    z.avail_out = static_cast<uInt>(std::min(out.size() - produced, kMaxChunk));
    const uInt before = z.avail_out;
    const int rc = inflate(&z, Z_NO_FLUSH);
    produced += before - z.avail_out;
    if (rc == Z_STREAM_END) {
      if (z.avail_in == 0 && left == 0) break;
      // Another gzip member follows.
      if (inflateReset(&z) != Z_OK) {
        error = "zlib could not restart";
        break;
      }
      continue;
    }
    if (rc == Z_BUF_ERROR && before == z.avail_out) {
      // No progress: either the input ran out inside the stream, or zlib is stuck on it.
      error = z.avail_in == 0 && left == 0 ? "the gzip stream stops early" : "corrupt gzip data";
      break;
    }
    if (rc != Z_OK && rc != Z_BUF_ERROR) {
      error = std::string("corrupt gzip data") + (z.msg ? std::string(": ") + z.msg : "");
      break;
    }
  }
  // Success and failure both leave the loop by break, so the stream is released here once, before
  // either return.
  inflateEnd(&z);
  if (!error.empty()) return fail(error);
  out.resize(produced);
  return out;
}

std::optional<std::string> CZipUtil::compressBytesAndEncodeBase64WS(const CBytes* pBytes) {
  if (!pBytes) return std::nullopt;
  const CBytes zipped = compress(*pBytes);
  return CBase64Util::encodeToBase64WS(&zipped);
}

std::optional<std::string> CZipUtil::compressStringAndEncodeBase64WS(Text pString) {
  if (!pString) return std::nullopt;
  const CBytes zipped =
      compress(std::span(reinterpret_cast<const std::uint8_t*>(pString->data()), pString->size()));
  return CBase64Util::encodeToBase64WS(&zipped);
}

std::optional<CBytes> CZipUtil::decodeBase64WS_AndUncompressToBytes(Text pBase64WS_ZipString,
                                                                    std::string* pError) {
  if (!pBase64WS_ZipString) return std::nullopt;
  std::string error;
  const auto zipped = CBase64Util::_decodeFromBase64(pBase64WS_ZipString, true, &error);
  if (!zipped) {
    warn("decodeBase64WS_AndUncompress", "not base64: " + error);
    if (pError) *pError = "not base64: " + error;
    return std::nullopt;
  }
  return uncompress(*zipped, pError);
}

std::optional<std::string> CZipUtil::decodeBase64WS_AndUncompressToString(
    Text pBase64WS_ZipString) {
  if (!pBase64WS_ZipString) return std::nullopt;
  const auto bytes = decodeBase64WS_AndUncompressToBytes(pBase64WS_ZipString);
  // A failure becomes the empty text, which the caller cannot tell from a stored text that was
  // empty.
  if (!bytes) return std::string();
  return CUtf8::sanitize(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace Assets::Scripts::CUtility
