// Greedy line breaking over words, spaces and CJK characters, measured with the real faces.
#include "engine/backend/TextLayout.h"

namespace engine {

namespace {

enum class TokenKind { Word, Space, Cjk };

struct Token {
  TokenKind kind;
  std::string utf8;
};

bool isCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that must not begin a line; it sticks to the character before it.
bool isClosingPunctuation(char32_t c) {
  switch (c) {
    case U'，':
    case U'。':
    case U'、':
    case U'！':
    case U'？':
    case U'：':
    case U'；':
    case U'）':
    case U'」':
    case U'』':
    case U'】':
    case U'》':
    case U'〉':
    case U'ー':
      return true;
    default:
      return false;
  }
}

std::vector<Token> tokenize(std::string_view paragraph) {
  std::vector<Token> tokens;
  std::size_t pos = 0;
  while (pos < paragraph.size()) {
    const std::size_t start = pos;
    const char32_t c = decodeUtf8(paragraph, pos);
    if (c < 0x20 && c != U'\t') continue;  // control characters have no glyphs
    std::string bytes;
    if (c == U'\t') {
      bytes = " ";
    } else {
      appendValidUtf8(bytes, paragraph.substr(start, pos - start), c);
    }
    TokenKind kind = c == U' ' || c == U'\t' ? TokenKind::Space
                     : isCjk(c)              ? TokenKind::Cjk
                                             : TokenKind::Word;
    const TokenKind* previous = tokens.empty() ? nullptr : &tokens.back().kind;
    // letters join the word before them; closing CJK punctuation joins what it closes
    const bool joins =
        previous &&
        ((kind == TokenKind::Word && *previous == TokenKind::Word) ||
         (kind == TokenKind::Cjk && isClosingPunctuation(c) && *previous != TokenKind::Space));
    if (joins) {
      tokens.back().utf8.append(bytes);
    } else {
      tokens.push_back({kind, std::move(bytes)});
    }
  }
  return tokens;
}

std::string trimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

class LineBreaker {
 public:
  LineBreaker(FontSet& fonts, int pixelSize, int maxWidth, std::vector<TextLine>& out)
      : fonts_(fonts), size_(pixelSize), max_(maxWidth), out_(out) {}

  void paragraph(std::string_view text) {
    cur_.clear();
    wrapped_ = false;
    for (const Token& token : tokenize(text)) add(token);
    flush();
  }

 private:
  bool fits(const std::string& s) {
    return max_ <= 0 || fonts_.measure(trimRight(s), size_) <= max_;
  }

  void add(const Token& token) {
    if (token.kind == TokenKind::Space) {
      if (!(cur_.empty() && wrapped_)) cur_ += token.utf8;  // no spaces at the start of a wrap
      return;
    }
    if (fits(cur_ + token.utf8)) {
      cur_ += token.utf8;
      return;
    }
    if (!trimRight(cur_).empty()) wrap();
    if (fits(token.utf8)) {
      cur_ = token.utf8;
      return;
    }
    cutByCharacters(token.utf8);
  }

  void cutByCharacters(std::string_view word) {
    std::size_t pos = 0;
    while (pos < word.size()) {
      const std::size_t start = pos;
      decodeUtf8(word, pos);
      const std::string_view c = word.substr(start, pos - start);
      if (!cur_.empty() && !fits(cur_ + std::string(c))) wrap();
      cur_.append(c);
    }
  }

  void wrap() {
    flush();
    cur_.clear();
    wrapped_ = true;
  }

  void flush() {
    std::string line = trimRight(cur_);
    const int width = fonts_.measure(line, size_);
    out_.push_back({std::move(line), width});
  }

  FontSet& fonts_;
  int size_;
  int max_;
  std::vector<TextLine>& out_;
  std::string cur_;
  bool wrapped_ = false;
};

}  // namespace

std::vector<TextLine> layoutText(FontSet& fonts, std::string_view utf8, int pixelSize,
                                 int maxWidth) {
  std::vector<TextLine> lines;
  LineBreaker breaker(fonts, pixelSize, maxWidth, lines);
  std::size_t start = 0;
  while (true) {
    const std::size_t end = utf8.find('\n', start);
    std::string_view paragraph =
        utf8.substr(start, end == std::string_view::npos ? end : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    breaker.paragraph(paragraph);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace engine
