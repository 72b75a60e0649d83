// The faces text is drawn with: a Latin face and a CJK face, each opened per pixel size on
// first use. Text is split into runs that one face can draw, so mixed Latin and Chinese
// lines render with the glyphs of whichever face has them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// SDL_ttf's face handle, declared here so that users of the font set need no SDL headers.
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontPaths {
  // Candidates in order of preference; the first file that opens is used.
  std::vector<std::string> latin;
  std::vector<std::string> cjk;
};

// The packaged faces under each asset root ("fonts/DejaVuSans.ttf", "fonts/wqy-microhei.ttc").
// The game ships its fonts, so no system font is looked for: a missing one shows at once.
FontPaths defaultFontPaths(const std::vector<std::string>& assetRoots);

// A piece of text that one face draws.
struct TextRun {
  int face = 0;  // FontSet::kLatin or FontSet::kCjk
  std::string utf8;
};

class FontSet {
 public:
  static constexpr int kLatin = 0;
  static constexpr int kCjk = 1;

  explicit FontSet(const FontPaths& paths);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // False when neither face could be opened (nothing can be drawn then).
  bool usable() const { return !files_[kLatin].empty() || !files_[kCjk].empty(); }
  const std::string& file(int face) const { return files_[face]; }

  // The face at `pixelSize`, or null when it is missing.
  TTF_Font* font(int face, int pixelSize);

  // Splits `utf8` into runs by the face that has each character (Latin preferred; a
  // character neither face has goes to the Latin face, which draws its box).
  std::vector<TextRun> runs(std::string_view utf8, int pixelSize);

  // Width in pixels of `utf8` drawn at `pixelSize`, summed over its runs.
  int measure(std::string_view utf8, int pixelSize);

  // The tallest ascent and line skip at `pixelSize` among the faces in the bit set `faces`
  // (bit kLatin, bit kCjk), so Latin-only text keeps the Latin face's line height.
  int ascent(int pixelSize, unsigned faces);
  int lineSkip(int pixelSize, unsigned faces);

 private:
  int faceFor(char32_t c, int pixelSize);

  std::string files_[2];
  std::map<int, TTF_Font*> fonts_[2];
};

// Decodes one UTF-8 character at `pos` and advances it; malformed bytes decode as U+FFFD
// one byte at a time, so bad input never stalls or reads past the end.
char32_t decodeUtf8(std::string_view s, std::size_t& pos);
// Appends the bytes of one decoded character, or U+FFFD when they were malformed, so that
// only valid UTF-8 reaches the font engine.
void appendValidUtf8(std::string& out, std::string_view bytes, char32_t decoded);

}  // namespace engine
