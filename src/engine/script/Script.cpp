// Parser of the step language, with a clear message for every malformed line.
#include "engine/script/Script.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// Turns script text into a list of typed steps, or into one error and no steps. parseScript cuts
// the text into lines and hands each one that is neither blank nor a comment to a LineParser,
// which looks its first word up in kSteps, checks the argument count there and then converts the
// arguments by kind. Errors travel as a filled string next to an empty optional, and the first one
// ends the parse. Words are views into the caller's text; a finished step owns copies of its
// strings.
constexpr int kDefaultDragSteps = 10;
// Upper limit of frame and drag step counts, and in kSteps also the practical "no limit" on the
// files of a drop.
constexpr int kMaxCount = 1000000;

struct Word {
  std::string_view text;
  // Lets a step with a text argument take the rest of the line from here, inner blanks included.
  std::size_t end;  // offset just past it in the line
};

// Cuts at runs of spaces and tabs: "press 10 20" gives words ending at 5, 8 and 11.
std::vector<Word> split(std::string_view line) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Blanks at the end of a line leave start equal to i, which must not count as an empty word.
    if (i > start) words.push_back({line.substr(start, i - start), i});
  }
  return words;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // A carriage return is dropped at the end only, so files with CRLF line ends parse like those
  // with LF.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The whole word must be used up, so "12px" is refused. from_chars also reads "inf" and "nan",
// hence the isfinite test; it ignores the locale, so the decimal sign is a point everywhere.
std::optional<double> number(std::string_view s) {
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Parsing stops at the point of "3.5", which leaves characters over and refuses the word. A number
// too large for int comes back as an error code, not as a wrapped value.
std::optional<int> whole(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < 0 || v > kMaxCount)
    return std::nullopt;
  return v;
}

struct StepForm {
  std::string_view name;
  StepKind kind;
  int minArgs;
  int maxArgs;  // -1: the rest of the line is one text argument
  std::string_view usage;
};

// A new step kind needs a row here, and also a case in parse() unless it is a text step or takes
// one point.
constexpr StepForm kSteps[] = {
    {"wait", StepKind::Wait, 1, 1, "wait SECONDS"},
    {"frames", StepKind::Frames, 1, 1, "frames N"},
    {"press", StepKind::Press, 2, 2, "press X Y"},
    {"move", StepKind::Move, 2, 2, "move X Y"},
    {"release", StepKind::Release, 2, 2, "release X Y"},
    {"click", StepKind::Click, 2, 2, "click X Y"},
    {"drag", StepKind::Drag, 4, 5, "drag X1 Y1 X2 Y2 [STEPS]"},
    {"tap", StepKind::Tap, 1, -1, "tap PATH"},
    {"key", StepKind::Key, 1, 1, "key NAME"},
    {"drop", StepKind::Drop, 1, kMaxCount, "drop FILE..."},
    {"screenshot", StepKind::Screenshot, 1, -1, "screenshot FILE"},
    {"dump", StepKind::Dump, 0, -1, "dump [FILE]"},
    {"quit", StepKind::Quit, 0, 0, "quit"},
};

class LineParser {
 public:
  LineParser(int lineNo, float width, float height)
      : line_(lineNo), width_(width), height_(height) {}

  // The step, or an error text in `error`.
  std::optional<ScriptStep> parse(std::string_view line, std::string& error) {
    // Needs a line with at least one word, or words[0] does not exist; parseScript has trimmed the
    // line and skipped empty ones.
    const std::vector<Word> words = split(line);
    const std::string_view name = words[0].text;
    const StepForm* form = nullptr;
    for (const StepForm& s : kSteps) {
      if (s.name == name) form = &s;
    }
    if (!form) return fail(error, "unknown step '" + std::string(name) + "'");
    ScriptStep step;
    step.kind = form->kind;
    step.line = line_;
    const int args = static_cast<int>(words.size()) - 1;
    // The text is taken from the line and not from the words, so "tap /Menu/Play Now" keeps its
    // blank.
    if (form->maxArgs < 0) {
      step.text = std::string(trim(line.substr(words[0].end)));
      // The comparison is 0 or 1 against minArgs: an empty text fails for tap and screenshot but
      // passes for dump.
      if (static_cast<int>(!step.text.empty()) < form->minArgs) return usage(error, *form);
      return step;
    }
    // Checked before the switch, so the words indexed below exist.
    if (args < form->minArgs || args > form->maxArgs) return usage(error, *form);
    switch (step.kind) {
      case StepKind::Wait: {
        const auto s = number(words[1].text);
        if (!s || *s < 0)
          return fail(error, "wait needs seconds >= 0, not '" + std::string(words[1].text) + "'");
        step.seconds = *s;
        return step;
      }
      case StepKind::Frames: {
        const auto n = whole(words[1].text);
        if (!n)
          return fail(error,
                      "frames needs a whole number >= 0, not '" + std::string(words[1].text) + "'");
        step.count = *n;
        return step;
      }
      case StepKind::Key: {
        const auto key = keyFromName(words[1].text);
        if (!key) return fail(error, "unknown key '" + std::string(words[1].text) + "'");
        step.key = *key;
        return step;
      }
      case StepKind::Drop:
        for (std::size_t i = 1; i < words.size(); ++i) step.paths.emplace_back(words[i].text);
        return step;
      case StepKind::Quit:
        return step;
      default:
        break;
    }
    // the pointer steps: one or two points, and a drag's step count
    float* coords[] = {&step.x1, &step.y1, &step.x2, &step.y2};
    const int points = step.kind == StepKind::Drag ? 4 : 2;
    for (int i = 0; i < points; ++i) {
      const std::string_view w = words[static_cast<std::size_t>(i) + 1].text;
      const auto v = number(w);
      if (!v) return fail(error, std::string("'").append(w).append("' is not a number"));
      // Even indexes are x and odd ones y. The limit itself is outside: with a width of 640, 639.5
      // passes and 640 does not.
      const float limit = i % 2 == 0 ? width_ : height_;
      if (*v < 0 || *v >= limit) {
        return fail(error, std::string(i % 2 == 0 ? "x " : "y ") + std::string(w) +
                               " is outside the " + layoutText() + " layout");
      }
      *coords[i] = static_cast<float>(*v);
    }
    if (step.kind == StepKind::Drag) {
      step.count = kDefaultDragSteps;
      if (args == 5) {
        const auto n = whole(words[5].text);
        // whole() lets 0 through for frames, so a drag has to refuse it here.
        if (!n || *n < 1)
          return fail(error, "drag needs STEPS >= 1, not '" + std::string(words[5].text) + "'");
        step.count = *n;
      }
    }
    return step;
  }

 private:
  // Returns the empty optional so that callers can set the error and leave in one statement.
  std::optional<ScriptStep> fail(std::string& error, const std::string& what) {
    error = "line " + std::to_string(line_) + ": " + what;
    return std::nullopt;
  }
  std::optional<ScriptStep> usage(std::string& error, const StepForm& form) {
    return fail(error, "expected '" + std::string(form.usage) + "'");
  }
  // The casts keep the message at "640 x 480"; to_string of a float would add six decimals.
  std::string layoutText() const {
    return std::to_string(static_cast<int>(width_)) + " x " +
           std::to_string(static_cast<int>(height_));
  }

  int line_;
  float width_;
  float height_;
};

}  // namespace

ParsedScript parseScript(std::string_view text, float width, float height) {
  ParsedScript out;
  int lineNo = 0;
  std::size_t start = 0;
  // With <=, a start equal to the size is still valid and yields one last empty line, as after a
  // closing line break.
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string_view raw =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    ++lineNo;
    const std::string_view line = trim(raw);
    if (!line.empty() && line.front() != '#') {
      if (line.find('\0') != std::string_view::npos) {
        out.error = "line " + std::to_string(lineNo) + ": holds a NUL byte";
      } else if (auto step = LineParser(lineNo, width, height).parse(line, out.error)) {
        out.steps.push_back(std::move(*step));
      }
      if (!out.error.empty()) {
        // Drops the steps parsed so far, so a caller that gets an error never holds half a script.
        out.steps.clear();
        return out;
      }
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

}  // namespace engine
