// The corner's tree for the 480 x 800 design, top to bottom: return button and title; the
// four languages; music, sound and voice volumes (with the voice's switch); full screen; the
// three difficulties; the player's photos (their list, and adding more); the reset button.
#include "game/scene/SceneGrownUpsBuilder.h"

#include <cstddef>
#include <string>

#include "game/audio/S_SoundScript.h"
#include "game/scene/SceneGrownUpsScript.h"
#include "game/scene/SceneLayout.h"
#include "toolkit/panel/UPanelTemplates.h"

namespace Assets::Scripts::AView {

namespace {

using engine::GameObject;
using Layout::placed;

// Builds the settings screen as one canvas of rows placed by fixed coordinates, each button tied
// to a method of a single controller. The controller is created before the buttons, because each
// binding needs it. The language, volume and difficulty rows are generated from the controller's
// own tables, so their names, captions and values come from there, while the positions come from
// the constants here. The toast and the yes/no panel are added to the canvas last.
constexpr float kMargin = 12.0f;
constexpr float kReturnSize = 80.0f;
constexpr float kLeft = 24.0f;
constexpr float kInnerWidth = 432.0f;
constexpr float kHeadingHeight = 30.0f;
constexpr float kRowHeight = 56.0f;
constexpr int kTitleFontSize = 30;
constexpr int kHeadingFontSize = 22;
constexpr int kButtonFontSize = 20;
constexpr int kDifficultyFontSize = 18;
constexpr int kValueFontSize = 22;
constexpr engine::Color kPanelColor{1.0f, 1.0f, 1.0f, 0.88f};

// Tops of the rows, counted downwards; each row must end before the next begins. The language row
// ends at 104 + 30 + 4 + 56 = 194, before 206. The three volume rows start at 206, 270 and 334 and
// end at 390, before 400.
constexpr float kLanguageY = 104.0f;
constexpr float kVolumeY = 206.0f;
constexpr float kVolumeGap = 64.0f;
constexpr float kFullScreenY = 400.0f;
constexpr float kDifficultyY = 466.0f;
constexpr float kPhotosY = 584.0f;
constexpr float kResetY = 680.0f;

// Columns of a volume row: its name, the voice's switch, quieter, the value, louder.
constexpr float kNameWidth = 110.0f;
// Every column starts after the one before it ends: the name covers 24 to 134, the switch 136 to
// 212, quieter 220 to 284, the value 288 to 368, louder 372 to 436. The panel's inner edge is at
// 456.
constexpr float kSwitchX = 136.0f, kSwitchWidth = 76.0f;
constexpr float kDownX = 220.0f, kStepWidth = 64.0f;
constexpr float kValueX = 288.0f, kValueWidth = 80.0f;
constexpr float kUpX = 372.0f;

engine::ui::Text& heading(GameObject& pCanvas, const std::string& pName, float pX, float pY,
                          float pW, float pH, const std::string& pKey) {
  GameObject& object = placed(pCanvas, pName, pX, pY, pW, pH);
  // The headings and the title carry this tag; the volume values, which are no fixed captions, go
  // without it.
  object.setTag("Language");
  auto& text = Layout::label(object, pKey, kHeadingFontSize);
  text.setAlignment(engine::TextAlign::MiddleLeft);
  return text;
}

// A row of equal buttons across the panel, gaps of 8 between them.
float buttonWidth(int pCount) {
  // Needs a count of at least 1. Four buttons get (432 - 24) / 4 = 102 each, two get (432 - 8) / 2
  // = 212.
  constexpr float kGap = 8.0f;
  return (kInnerWidth - kGap * static_cast<float>(pCount - 1)) / static_cast<float>(pCount);
}
// Its step must use the same gap as buttonWidth(), or the row no longer fills the inner width. The
// last of four starts at 24 + 3 * 110 = 354 and ends at 456, the right inner edge.
float buttonX(int pIndex, int pCount) {
  return kLeft + static_cast<float>(pIndex) * (buttonWidth(pCount) + 8.0f);
}

template <typename Action>
void bind(engine::ui::Button& pButton, SceneGrownUpsScript& pController, Action pAction) {
  // The click keeps a handle instead of a reference, so a press after the controller is gone does
  // nothing.
  engine::Handle<SceneGrownUpsScript> controller(&pController);
  pButton.onClick().add([controller, pAction] {
    if (SceneGrownUpsScript* corner = controller.get()) pAction(*corner);
  });
}

// A heading over a row of equal buttons, each choosing its value through pChoose.
template <typename Value, std::size_t Count>
void buildChoices(GameObject& pCanvas, SceneGrownUpsScript& pController, const char* pName,
                  float pY, const char* pHeadingKey,
                  const SceneGrownUpsScript::ChoiceButton<Value> (&pButtons)[Count],
                  int pFontSize, void (SceneGrownUpsScript::*pChoose)(Value)) {
  heading(pCanvas, pName, kLeft, pY, kInnerWidth, kHeadingHeight, pHeadingKey);
  // The count comes from the array's type, so a longer table yields narrower buttons without a
  // change here.
  constexpr int kCount = static_cast<int>(Count);
  for (int i = 0; i < kCount; ++i) {
    const auto& choice = pButtons[i];
    auto& button = Layout::pillButton(pCanvas, choice.mButtonName, buttonX(i, kCount),
                                      pY + kHeadingHeight + 4.0f, buttonWidth(kCount),
                                      kRowHeight, choice.mCaption, pFontSize);
    // The value is copied into the action, which runs long after this loop has ended.
    bind(button, pController, [which = choice.mValue, pChoose](SceneGrownUpsScript& pCorner) {
      (pCorner.*pChoose)(which);
    });
  }
}

void buildVolumes(GameObject& pCanvas, SceneGrownUpsScript& pController) {
  using Volume = SceneGrownUpsScript::Volume;
  float y = kVolumeY;
  for (const auto& row : SceneGrownUpsScript::kVolumes) {
    // The row's name goes into the names of all its objects, which keeps them distinct from row to
    // row: the heading, the two step buttons and the value.
    const std::string name = row.mName;
    heading(pCanvas, "Text" + name, kLeft, y, kNameWidth, kRowHeight, row.mCaption);
    // Only the voice can be switched off separately; in the other rows this column stays empty.
    if (row.mVolume == Volume::Voice) {
      Layout::pillButton(pCanvas, "ButtonVoice", kSwitchX, y, kSwitchWidth, kRowHeight,
                         "GrownUps_On", kButtonFontSize)
          .onClick()
          .add(&pController, &SceneGrownUpsScript::onClick_ButtonVoice);
    }
    auto& down = Layout::pillButton(pCanvas, "Button" + name + "Down", kDownX, y, kStepWidth,
                                    kRowHeight, "−", kValueFontSize);
    // Hands over just a direction. The current volume is not known here, so keeping it in range is
    // up to changeVolume().
    bind(down, pController, [which = row.mVolume](SceneGrownUpsScript& pCorner) {
      pCorner.changeVolume(which, -1);
    });
    // Built empty, since the builder does not know the volume to show.
    Layout::label(placed(pCanvas, "Text" + name + "Volume", kValueX, y, kValueWidth, kRowHeight),
                  "", kValueFontSize);
    auto& up = Layout::pillButton(pCanvas, "Button" + name + "Up", kUpX, y, kStepWidth,
                                  kRowHeight, "+", kValueFontSize);
    bind(up, pController, [which = row.mVolume](SceneGrownUpsScript& pCorner) {
      pCorner.changeVolume(which, 1);
    });
    y += kVolumeGap;
  }
}

}  // namespace

void buildSceneGrownUps(engine::World& pWorld) {
  // The corner's own effects when the game was started on it; the menu's copy wins otherwise.
  S_SoundScript::buildSceneObject(pWorld);
  GameObject& canvas = Layout::rootCanvas(pWorld);
  Layout::backdrop(canvas, "ImageBackground", "gfx/ui/BackMenu");
  // A margin on both sides leaves 456 x 776 of the 480 x 800 design.
  placed(canvas, "ImagePanel", kMargin, kMargin, Layout::kWidth - 2.0f * kMargin,
         Layout::kHeight - 2.0f * kMargin)
      .addComponent<engine::ui::Image>()
      .setColor(kPanelColor);
  // The controller sits on an object of its own, outside the canvas, and the reference is used for
  // every binding below.
  auto& controller = pWorld.createObject(SceneGrownUpsScript::kObjectName)
                         .addComponent<SceneGrownUpsScript>();
  Layout::pictureButton(canvas, "ButtonReturn", "ButtonBack", kMargin, kMargin, kReturnSize,
                        kReturnSize, controller, &SceneGrownUpsScript::onClick_ButtonReturn);
  // The space taken by the return button is left free on the right as well, which centres the
  // title: it starts at 12 + 80 + 8 = 100 and is 480 - 200 = 280 wide.
  GameObject& title =
      placed(canvas, "TextTitle", kMargin + kReturnSize + 8.0f, kMargin,
             Layout::kWidth - 2.0f * (kMargin + kReturnSize + 8.0f), kReturnSize);
  title.setTag("Language");
  Layout::label(title, "GrownUps_Title", kTitleFontSize);

  buildChoices(canvas, controller, "TextLanguage", kLanguageY, "GrownUps_Language",
               SceneGrownUpsScript::kLanguages, kButtonFontSize,
               &SceneGrownUpsScript::chooseLanguage);
  buildVolumes(canvas, controller);
  // The heading ends exactly where the button begins, 24 + 196 = 220.
  heading(canvas, "TextFullScreen", kLeft, kFullScreenY, kDownX - kLeft, kRowHeight,
          "GrownUps_FullScreen");
  // The button spans the quieter, value and louder columns of the volume rows: 372 + 64 - 220 =
  // 216 wide.
  Layout::pillButton(canvas, "ButtonFullScreen", kDownX, kFullScreenY, kUpX + kStepWidth - kDownX,
                     kRowHeight, "GrownUps_Off", kButtonFontSize)
      .onClick()
      .add(&controller, &SceneGrownUpsScript::onClick_ButtonFullScreen);
  buildChoices(canvas, controller, "TextDifficulty", kDifficultyY, "GrownUps_Difficulty",
               SceneGrownUpsScript::kDifficulties, kDifficultyFontSize,
               &SceneGrownUpsScript::chooseDifficulty);
  // The two photo buttons share the row arithmetic of the choices, 212 wide each, but are built
  // singly because each has its own method.
  Layout::pillButton(canvas, "ButtonMyPhotos", buttonX(0, 2), kPhotosY, buttonWidth(2), kRowHeight,
                     "My photos", kHeadingFontSize)
      .onClick()
      .add(&controller, &SceneGrownUpsScript::onClick_ButtonMyPhotos);
  Layout::pillButton(canvas, "ButtonAddPhotos", buttonX(1, 2), kPhotosY, buttonWidth(2),
                     kRowHeight, "GrownUps_AddPhotos", kHeadingFontSize)
      .onClick()
      .add(&controller, &SceneGrownUpsScript::onClick_ButtonAddPhotos);
  Layout::pillButton(canvas, "ButtonReset", kLeft, kResetY, kInnerWidth, kRowHeight + 8.0f,
                     "GrownUps_Reset", kHeadingFontSize)
      .onClick()
      .add(&controller, &SceneGrownUpsScript::onClick_ButtonReset);

  pWorld.instantiate(UUtility::UPanelTemplates::kPanelToast, &canvas);
  pWorld.instantiate(UUtility::UPanelTemplates::kPanelYesNo, &canvas);
}

}  // namespace Assets::Scripts::AView
