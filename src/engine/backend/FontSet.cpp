// Opens the Latin and CJK faces and splits text into runs per face.
#include "engine/backend/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/backend/BackendLog.h"

namespace engine {

namespace {

// The constructor opens candidates at this size to find one that loads. The opened face goes into
// the cache, so a later request for 16 pixels reuses it.
constexpr int kProbeSize = 16;
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;

int clampSize(int pixelSize) { return std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize); }

}  // namespace

// The caller must pass `pos` below `s.size()`, because the lead byte is read before any length
// check. Each call moves `pos` by at least one, which is what lets the loop in runs() end.
char32_t decodeUtf8(std::string_view s, std::size_t& pos) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07;
  } else {
    ++pos;
    return kReplacement;
  }
  // The last continuation byte sits at `pos + extra`. A three-byte lead at 4 in a six-byte string
  // gives 4 + 2 >= 6, so the lead alone is replaced and decoding resumes at 5.
  if (pos + extra >= s.size()) {
    ++pos;
    return kReplacement;
  }
  for (int i = 1; i <= extra; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return kReplacement;
    }
    // Each continuation byte adds six bits: E4 B8 AD goes from 0x4 to 0x138 to 0x4E2D.
    c = (c << 6) | (byte(pos + i) & 0x3F);
  }
  // The smallest code point that needs each length, indexed by `extra`, so overlong forms are
  // refused. C0 80 decodes to 0, below 0x80, and yields one U+FFFD for each of its two bytes.
  static constexpr char32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
  if (c < kMinForLength[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += extra + 1;
  return c;
}

void appendValidUtf8(std::string& out, std::string_view bytes, char32_t decoded) {
  if (decoded == 0xFFFD && bytes != "\xEF\xBF\xBD") {
    out += "\xEF\xBF\xBD";
  } else {
    out.append(bytes);
  }
}

FontPaths defaultFontPaths(const std::vector<std::string>& assetRoots) {
  FontPaths paths;
  for (const std::string& root : assetRoots) {
    paths.latin.push_back(root + "/fonts/DejaVuSans.ttf");
    paths.cjk.push_back(root + "/fonts/wqy-microhei.ttc");
    // the browser build ships the face cut to the characters the game's texts use
    paths.cjk.push_back(root + "/fonts/wqy-microhei-subset.ttf");
  }
  return paths;
}

FontSet::FontSet(const FontPaths& paths) {
  if (TTF_Init() != 0) {
    backendLog(BackendLogLevel::Error,
               std::string("text: cannot start the font engine: ") + TTF_GetError());
    return;
  }
  // The order must match kLatin and kCjk, since `face` indexes this array, `files_` and `fonts_`
  // alike.
  const std::vector<std::string>* lists[2] = {&paths.latin, &paths.cjk};
  for (int face = kLatin; face <= kCjk; ++face) {
    for (const std::string& candidate : *lists[face]) {
      if (TTF_Font* f = TTF_OpenFont(candidate.c_str(), kProbeSize)) {
        // A non-empty path marks the face as available: font() and usable() test it, not the
        // cache.
        files_[face] = candidate;
        fonts_[face][kProbeSize] = f;
        break;
      }
    }
    if (files_[face].empty()) {
      backendLog(BackendLogLevel::Warning, std::string("text: no ") +
                                               (face == kLatin ? "Latin" : "CJK") +
                                               " font found; those characters will not show");
    }
  }
}

FontSet::~FontSet() {
  // The faces are closed before TTF_Quit, which tears down the library they belong to.
  for (auto& fonts : fonts_) {
    for (auto& [size, f] : fonts) TTF_CloseFont(f);
  }
  if (TTF_WasInit() > 0) TTF_Quit();
}

TTF_Font* FontSet::font(int face, int pixelSize) {
  if (files_[face].empty()) return nullptr;
  // Clamping before the lookup makes 0 and 1 share one cache entry, and 600 and 512 another.
  pixelSize = clampSize(pixelSize);
  auto it = fonts_[face].find(pixelSize);
  if (it != fonts_[face].end()) return it->second;
  TTF_Font* f = TTF_OpenFont(files_[face].c_str(), pixelSize);
  if (!f) {
    backendLog(BackendLogLevel::Error, "text: cannot open " + files_[face] + ": " + TTF_GetError());
  }
  fonts_[face][pixelSize] = f;  // a failure is remembered too, so it is reported once
  return f;
}

int FontSet::faceFor(char32_t c, int pixelSize) {
  TTF_Font* latin = font(kLatin, pixelSize);
  // ASCII skips the glyph lookup, so spaces and control characters stay in the Latin run whenever
  // that face opens.
  if (latin && (c < 0x80 || TTF_GlyphIsProvided32(latin, c))) return kLatin;
  TTF_Font* cjk = font(kCjk, pixelSize);
  if (cjk && TTF_GlyphIsProvided32(cjk, c)) return kCjk;
  return latin ? kLatin : kCjk;
}

std::vector<TextRun> FontSet::runs(std::string_view utf8, int pixelSize) {
  std::vector<TextRun> out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    const char32_t c = decodeUtf8(utf8, pos);
    const int face = faceFor(c, pixelSize);
    // A run grows until the face changes: "Hi", two characters found only in the CJK face, then
    // "!" make three runs.
    if (out.empty() || out.back().face != face) out.push_back({face, {}});
    appendValidUtf8(out.back().utf8, utf8.substr(start, pos - start), c);
  }
  return out;
}

int FontSet::measure(std::string_view utf8, int pixelSize) {
  int total = 0;
  for (const TextRun& run : runs(utf8, pixelSize)) {
    TTF_Font* f = font(run.face, pixelSize);
    int w = 0;
    int h = 0;
    // A run whose face is missing or cannot be sized adds no width.
    if (f && TTF_SizeUTF8(f, run.utf8.c_str(), &w, &h) == 0) total += w;
  }
  return total;
}

int FontSet::ascent(int pixelSize, unsigned faces) {
  int best = 0;
  for (int face = kLatin; face <= kCjk; ++face) {
    // Bit 0 is Latin and bit 1 is CJK, so `faces` of 3 takes the taller of both.
    if ((faces & (1u << face)) == 0) continue;
    if (TTF_Font* f = font(face, pixelSize)) best = std::max(best, TTF_FontAscent(f));
  }
  return best;
}

int FontSet::lineSkip(int pixelSize, unsigned faces) {
  int best = 0;
  for (int face = kLatin; face <= kCjk; ++face) {
    if ((faces & (1u << face)) == 0) continue;
    if (TTF_Font* f = font(face, pixelSize)) best = std::max(best, TTF_FontLineSkip(f));
  }
  // With no face to ask, the clamped size keeps lines advancing, whereas ascent() returns 0.
  return best > 0 ? best : clampSize(pixelSize);
}

}  // namespace engine
