// Fitting a text to its box, over a stand-in for the fonts whose every character is half the
// font size wide and whose lines are the font size tall: a text that fits is left alone, a
// longer one grows the box and its plate up to the maximum, then the font shrinks, and a
// smaller size is taken when it keeps a word from breaking across lines.
#include "toolkit/text/UTextFitScript.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "toolkit/support/UiFixture.h"

namespace Assets::Scripts::UUtility {
namespace {

// Words filled greedily into lines; a word wider than the box is cut.
class HalfWidthMetrics : public engine::ui::TextMetrics {
 public:
  Extent measure(std::string_view utf8, int fontSize, float wrapWidth) override {
    const float perChar = static_cast<float>(fontSize) / 2;
    const int perLine = std::max(1, static_cast<int>(wrapWidth / perChar));
    std::istringstream words{std::string(utf8)};
    std::string word;
    int lines = 1, used = 0, widest = 0;
    bool whole = true;
    while (words >> word) {
      int length = static_cast<int>(word.size());
      if (used > 0 && used + 1 + length > perLine) ++lines, used = 0;
      if (used > 0) ++used;
      while (used + length > perLine) whole = false, length -= perLine - used, ++lines, used = 0;
      used += length;
      widest = std::max(widest, used);
    }
    return {{std::min(static_cast<float>(perLine), static_cast<float>(widest)) * perChar,
             static_cast<float>(lines * fontSize)},
            whole};
  }
};

TEST(UTextFitScript, GrowsTheBoxAndPlateThenShrinksTheFontKeepingWordsWhole) {
  toolkit::test::UiWorld ui;
  HalfWidthMetrics metrics;
  ui.world.setTextMetrics(&metrics);
  engine::GameObject& plate = ui.add("Plate", &ui.canvas());
  plate.transform().setSize({124.0f, 40.0f});
  engine::GameObject& box = ui.add("Text", &plate);
  box.transform().setSize({104.0f, 20.0f});  // 10 characters of 10 px a line, 20 px a line
  auto& text = box.addComponent<engine::ui::Text>("", 20);
  box.addComponent<UTextFitScript>().setup(&plate, 60.0f, 10);
  struct Case {
    const char* text;
    int fontSize;
    float boxHeight;
  } cases[] = {
      {"one line", 20, 20.0f},                                // fits as it is
      {"two lines of words", 20, 40.0f},                      // the box grows
      {"three lines of words here", 20, 60.0f},               // up to its maximum
      {"more words than three lines could hold", 15, 60.0f},  // then the font shrinks
      {"unbreakablewords", 12, 20.0f},  // smaller, where the word fits on a line
  };
  for (const Case& c : cases) {
    text.setText(c.text);
    ui.frames(1);
    EXPECT_EQ(text.fontSize(), c.fontSize) << c.text;
    EXPECT_FLOAT_EQ(box.transform().size().y, c.boxHeight) << c.text;
    EXPECT_FLOAT_EQ(plate.transform().size().y, 40.0f + c.boxHeight - 20.0f) << c.text;
    text.setFontSize(20);  // as a caller giving the next text its size
  }
}

}  // namespace
}  // namespace Assets::Scripts::UUtility
