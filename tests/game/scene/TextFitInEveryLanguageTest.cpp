// Every text of every language table, laid out with the real faces in the box it shows in,
// stays inside it: the texts on each screen where they are shown (a set, a puzzle with its
// introduction, the lock messages, the ending's whole story), and every other entry in the
// box it goes to (a puzzle's name and fact in the introduction dialog, a message in the
// toast), after the box and its font were fitted to it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/FontSet.h"
#include "engine/backend/FontTextMetrics.h"
#include "engine/script/SceneProbe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/support/GameWorld.h"
#include "library/core/CEnumLanguage.h"
#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/localization/USceneTextTranslator.h"
#include "toolkit/text/UTextFitScript.h"

namespace Assets::Scripts::AView {
namespace {

using CUtility::CEnumLanguage;
using engine::GameObject;

struct Language {
  CEnumLanguage mLanguage;
  const char* mTable;  // under assets/Language/
};
constexpr Language kLanguages[] = {{CEnumLanguage::English, "Tw_En_mml2"},
                                   {CEnumLanguage::ChineseTraditional, "Tw_Tw_mml2"},
                                   {CEnumLanguage::ChineseSimplified, "Tw_Cn_mml2"},
                                   {CEnumLanguage::Japanese, "Tw_Jp_mml2"}};

// The table's entries, key and value, as the file holds them ("key<:>value<;>" a line).
std::vector<std::pair<std::string, std::string>> entries(const char* pTable) {
  std::ifstream in(std::string(ANIMAL_SWAP_SOURCE_DIR) + "/assets/Language/" + pTable + ".mml2");
  std::vector<std::pair<std::string, std::string>> out;
  std::string line;
  while (std::getline(in, line)) {
    const auto split = line.find("<:>"), end = line.rfind("<;>");
    if (split == std::string::npos || end == std::string::npos || end < split) continue;
    out.emplace_back(line.substr(0, split), line.substr(split + 3, end - split - 3));
  }
  return out;
}

// The puzzles' names and facts, as the introduction dialog shows them (before translation).
std::pair<std::set<std::string>, std::set<std::string>> namesAndFacts() {
  std::set<std::string> names, facts;
  sqlite3* db = nullptr;
  const std::string path = game_test::gameCatalogue().string();
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* rows = nullptr;
  sqlite3_prepare_v2(db, "SELECT EngName, EngDescription FROM tblPuzzle", -1, &rows, nullptr);
  while (rows && sqlite3_step(rows) == SQLITE_ROW) {
    names.insert(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
    facts.insert(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)));
  }
  sqlite3_finalize(rows);
  sqlite3_close(db);
  return {names, facts};
}

class TextFitTest : public ::testing::Test {
 protected:
  TextFitTest()
      : fonts(std::make_shared<engine::FontSet>(
            engine::defaultFontPaths({ANIMAL_SWAP_SOURCE_DIR "/assets"}))),
        metrics(fonts) {}

  // A text drawn in its box at its size: none of it outside.
  void expectInside(const std::string& pText, int pFontSize, engine::RectF pBox,
                    const std::string& pWhere) {
    const engine::Vec2 need = metrics.measure(pText, pFontSize, pBox.w).size;
    EXPECT_LE(need.x, pBox.w) << pWhere << ": \"" << pText << "\" is too wide";
    EXPECT_LE(need.y, pBox.h) << pWhere << ": \"" << pText << "\" needs " << need.y << " of "
                              << pBox.h << " px at " << pFontSize << " px";
  }

  // Every text showing on the screen now; what they say goes into pSeen.
  void expectShownTextsInside(GameObject& pObject, const std::string& pWhere,
                              std::set<std::string>& pSeen) {
    if (!pObject.activeSelf()) return;
    if (const auto* text = pObject.getComponent<engine::ui::Text>();
        text && text->enabled() && text->color().a > 0.0f && !text->displayText().empty()) {
      pSeen.insert(text->displayText());
      expectInside(text->displayText(), text->fontSize(), engine::designRect(pObject),
                   pWhere + " " + pObject.name());
    }
    for (std::size_t i = 0; i < pObject.childCount(); ++i)
      expectShownTextsInside(*pObject.child(i), pWhere, pSeen);
  }

  // The entry fitted to the box of the object pBox, then laid out in it.
  void expectFitted(game_test::GameWorld& pGame, const char* pBox, const std::string& pText,
                    const std::string& pWhere) {
    GameObject* box = pGame.world().findIncludingInactive(pBox);
    ASSERT_NE(box, nullptr) << pBox;
    const auto* fit = box->getComponent<UUtility::UTextFitScript>();
    ASSERT_NE(fit, nullptr) << pBox << " does not fit its texts";
    const int size = box->getComponent<engine::ui::Text>()->fontSize();
    const UUtility::UTextFitScript::Fit fitted = fit->fitFor(pText, size);
    engine::RectF r = engine::designRect(*box);
    r.h = fitted.boxHeight;
    expectInside(pText, fitted.fontSize, r, pWhere + " " + pBox);
  }

  std::shared_ptr<engine::FontSet> fonts;
  engine::FontTextMetrics metrics;
};

struct Screen {
  const char* mName;
  const char* mScene;
  std::vector<std::string> mTaps;
  float mSeconds;  // to let it settle (the ending types its story for 35 s)
};

TEST_F(TextFitTest, EveryTextOfEveryLanguageStaysInsideItsBox) {
  const std::string play = "/Canvas/ButtonPlay", cute = "/Canvas/Button (0)";
  const std::string newest = "/Canvas/ViewNewest";
  const std::string kYes = "/Canvas/PanelYesNo/GroupBack/ImageFrame/ButtonYes";
  const std::vector<Screen> screens = {
      {"menu", "SceneMenu", {}, 1.0f},
      {"how-to", "SceneMenu", {"/Canvas/ButtonHowTo"}, 1.0f},
      {"map", "SceneMenu", {play}, 1.0f},
      {"America locked", "SceneMenu", {play, "/Canvas/Button (2)"}, 0.5f},
      {"Asia locked", "SceneMenu", {play, "/Canvas/Button (3)"}, 0.5f},
      {"Australia locked", "SceneMenu", {play, "/Canvas/Button (4)"}, 0.5f},
      {"Europe locked", "SceneMenu", {play, "/Canvas/Button (5)"}, 0.5f},
      {"set", "SceneMenu", {play, cute}, 1.0f},
      {"puzzle", "SceneMenu", {play, cute, newest}, 1.0f},
      {"introduction", "SceneMenu", {play, cute, newest, "/Canvas/ButtonIntroduction"}, 1.0f},
      {"ending", "SceneEnding", {}, 40.0f},
      {"grown-ups' corner", "SceneGrownUps", {}, 0.5f},
      {"reset question", "SceneGrownUps", {"/Canvas/ButtonReset"}, 0.5f},
      {"reset question again", "SceneGrownUps", {"/Canvas/ButtonReset", kYes}, 0.5f},
      {"reset done", "SceneGrownUps", {"/Canvas/ButtonReset", kYes, kYes}, 0.5f},
  };
  const auto [names, facts] = namesAndFacts();
  ASSERT_FALSE(names.empty());
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.mTable);
    std::set<std::string> seen;
    for (const Screen& screen : screens) {
      game_test::GameWorld game;
      game.world().setTextMetrics(&metrics);
      GameObject& translator = game.world().createObject("LanguageTranslator");
      translator.addComponent<UUtility::USceneTextTranslator>();
      translator.addComponent<UUtility::S_LanguageScript>().loadFromResources(language.mLanguage);
      game.load(screen.mScene);
      for (const std::string& path : screen.mTaps) game.tap(path);
      game.wait(screen.mSeconds);
      for (std::size_t i = 0; i < game.world().rootCount(); ++i)
        if (game.world().root(i)->getComponent<engine::ui::Canvas>())
          expectShownTextsInside(*game.world().root(i), screen.mName, seen);
      if (std::string(screen.mName) != "introduction") continue;
      // The rest of the table in the boxes its entries go to.
      for (const auto& [key, value] : entries(language.mTable)) {
        const std::string& text = value;
        // shown on a screen, alone or as a line of a longer text (a lock message, the ending)
        if (std::any_of(seen.begin(), seen.end(), [&text](const std::string& shown) {
              return shown.find(text) != std::string::npos;
            }))
          continue;
        const char* box = names.contains(key)   ? "TextTitle"
                          : facts.contains(key) ? "TextHint"
                                                : "TextToast";
        expectFitted(game, box, text, "entry \"" + key + "\"");
      }
    }
  }
}

}  // namespace
}  // namespace Assets::Scripts::AView
