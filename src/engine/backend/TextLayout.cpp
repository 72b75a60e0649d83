// Greedy line filling over the break opportunities of the Unicode line breaking rules
// (libunibreak), measured with the real faces. Where a line has a space to break at, far
// enough along, it breaks there rather than between two kana, so texts written with spaces
// between phrases (as Japanese for children often is) keep their phrases whole.
#include "engine/backend/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

// A break at a space is taken over a later one between characters when the line it ends
// is at least this share of the box wide.
constexpr float kPhraseShare = 0.4f;

// A piece between two break opportunities, with the spaces that follow it.
struct Segment {
  std::string utf8;
  bool endsWithSpace = false;
  bool mustBreakAfter = false;
};

// Control characters have no glyphs and are dropped, a tab is a space, malformed bytes
// become U+FFFD, so the rules and the font engine see valid UTF-8 only.
std::string cleaned(std::string_view paragraph) {
  std::string out;
  std::size_t pos = 0;
  while (pos < paragraph.size()) {
    const std::size_t start = pos;
    const char32_t c = decodeUtf8(paragraph, pos);
    if (c == U'\t') {
      out += ' ';
    } else if (c >= 0x20) {
      appendValidUtf8(out, paragraph.substr(start, pos - start), c);
    }
  }
  return out;
}

std::vector<Segment> segments(const std::string& text) {
  static std::once_flag ready;
  std::call_once(ready, init_linebreak);
  std::vector<char> breaks(text.size());
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), nullptr,
                      breaks.data());
  std::vector<Segment> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char kind = breaks[i];
    if (kind != LINEBREAK_ALLOWBREAK && kind != LINEBREAK_MUSTBREAK) continue;
    Segment s{text.substr(start, i + 1 - start), text[i] == ' ',
              kind == LINEBREAK_MUSTBREAK && i + 1 < text.size()};
    out.push_back(std::move(s));
    start = i + 1;
  }
  return out;
}

std::string trimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Fills the lines of one paragraph.
class LineBreaker {
 public:
  LineBreaker(FontSet& fonts, int pixelSize, int maxWidth, std::vector<TextLine>& out)
      : fonts_(fonts), size_(pixelSize), max_(maxWidth), out_(out) {}

  void paragraph(std::string_view text) {
    const std::string clean = cleaned(text);
    const bool spaced = clean.find(' ') != std::string::npos;
    const std::vector<Segment> all = segments(clean);
    bool wrapped = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
      const Segment& s = all[i];
      // no spaces at the start of a wrapped line
      if (wrapped && line_.empty() && trimRight(s.utf8).empty()) continue;
      if (fits(joined(line_.size()) + s.utf8)) {
        line_.push_back({s.utf8, s.endsWithSpace, i});
      } else if (line_.empty()) {
        cutByCharacters(s.utf8, i);
      } else {
        // back to the phrase break, if there is one, and fill on from there
        const std::size_t keep = phraseBreak();
        i = (keep < line_.size() ? line_[keep].segment : i) - 1;
        line_.resize(keep);
        // in a text spaced by words or phrases, a wrap elsewhere breaks one apart
        wrap(spaced && !line_.back().endsWithSpace);
        wrapped = true;
        continue;
      }
      if (s.mustBreakAfter) wrap();
    }
    if (!line_.empty() || !pushed_) wrap();
  }

 private:
  struct Piece {
    std::string utf8;
    bool endsWithSpace;
    std::size_t segment;  // the index of the segment it comes from
  };

  std::string joined(std::size_t count) const {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += line_[i].utf8;
    return out;
  }

  bool fits(const std::string& s) { return max_ <= 0 || width(s) <= max_; }
  int width(const std::string& s) { return fonts_.measure(trimRight(s), size_); }

  // How many of the line's pieces to keep: up to its last space when that line is wide
  // enough and what follows is whole segments, else all of them.
  std::size_t phraseBreak() {
    for (std::size_t n = line_.size(); n > 1; --n) {
      // inside a cut piece (what follows the whole line is the next segment, never the same)
      if (n < line_.size() && line_[n - 1].segment == line_[n].segment) break;
      if (!line_[n - 1].endsWithSpace) continue;
      if (width(joined(n)) >= static_cast<int>(kPhraseShare * static_cast<float>(max_))) return n;
      break;
    }
    return line_.size();
  }

  // A segment wider than the box on its own is cut between characters; its last part
  // stays on the line for what follows.
  void cutByCharacters(std::string_view word, std::size_t segment) {
    std::string cur;
    std::size_t pos = 0;
    while (pos < word.size()) {
      const std::size_t start = pos;
      decodeUtf8(word, pos);
      const std::string c(word.substr(start, pos - start));
      if (!cur.empty() && !fits(cur + c)) {
        line_.push_back({cur, false, segment});
        wrap(true);
        cur.clear();
      }
      cur += c;
    }
    line_.push_back({cur, !cur.empty() && cur.back() == ' ', segment});
  }

  void wrap(bool insideWord = false) {
    std::string line = trimRight(joined(line_.size()));
    const int w = fonts_.measure(line, size_);
    out_.push_back({std::move(line), w, insideWord});
    line_.clear();
    pushed_ = true;
  }

  FontSet& fonts_;
  int size_;
  int max_;
  std::vector<TextLine>& out_;
  std::vector<Piece> line_;
  bool pushed_ = false;
};

}  // namespace

std::vector<TextLine> layoutText(FontSet& fonts, std::string_view utf8, int pixelSize,
                                 int maxWidth) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = utf8.find('\n', start);
    std::string_view paragraph =
        utf8.substr(start, end == std::string_view::npos ? end : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    LineBreaker(fonts, pixelSize, maxWidth, lines).paragraph(paragraph);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

TextBlock layoutBlock(FontSet& fonts, std::string_view utf8, int pixelSize, int maxWidth) {
  TextBlock block;
  block.lines = layoutText(fonts, utf8, pixelSize, maxWidth);
  for (const TextRun& run : fonts.runs(utf8, pixelSize)) block.faces |= 1u << run.face;
  block.lineSkip = fonts.lineSkip(pixelSize, block.faces);
  block.ascent = fonts.ascent(pixelSize, block.faces);
  for (const TextLine& line : block.lines) {
    block.width = std::max(block.width, line.width);
    if (line.endsInsideWord) block.wordsWhole = false;
  }
  block.height = static_cast<std::size_t>(block.lineSkip) * block.lines.size();
  return block;
}

}  // namespace engine
