// The puzzle scene's tree for the 480 x 800 design, top to bottom as it is drawn: the
// background, the board with its look (borders, lift, target glow), the top and bottom
// button rows, the celebration, the hint overlay, the panels.
// Positions are design rectangles (top-left origin, y down) converted to canvas space.
#include "game/scene/SceneGameBuilder.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/ads/S_AdmobScript.h"
#include "game/audio/S_SoundScript.h"
#include "game/board/PuzzleBoard.h"
#include "game/const/ConstV.h"
#include "game/panel/PanelViewHintScript.h"
#include "game/scene/SceneGameScript.h"
#include "game/scene/SceneLayout.h"
#include "game/view/ViewBoardLookScript.h"
#include "game/view/ViewCelebrationScript.h"
#include "game/view/ViewPieceScript.h"
#include "toolkit/anim/UImageRepeatAnimateScript.h"
#include "toolkit/panel/PanelDialogBase.h"
#include "toolkit/panel/UPanelTemplates.h"

namespace Assets::Scripts::AView {

namespace {

using engine::GameObject;
using engine::PointerEventType;

using Layout::kHeight;
using Layout::kWidth;
using Layout::label;
using Layout::placed;

// The board: the 480 x 640 picture between the two button rows.
constexpr float kBoardTop = 80.0f;
constexpr float kBoardWidth = Const::ConstV::PuzzleImageWidth;
constexpr float kBoardHeight = Const::ConstV::PuzzleImageHeight;
// Round buttons in the two rows above and below the board.
constexpr float kButtonSize = 72.0f;
constexpr float kTopRowY = 4.0f;
// 80 + 640 + 4 = 724, so the row ends at 796, 4 above the bottom edge, as the top row starts 4
// below the top.
constexpr float kBottomRowY = kBoardTop + kBoardHeight + 4.0f;
constexpr float kRowMargin = 12.0f;
// The last column is 480 - 12 - 72 = 396, which mirrors the first. The gaps between the buttons
// are 54, 60 and 54.
constexpr float kBottomColumns[] = {kRowMargin, 138.0f, 270.0f, kWidth - kRowMargin - kButtonSize};
constexpr int kCounterFontSize = 34;
constexpr int kHintCountFontSize = 22;
constexpr int kDevFontSize = 16;
constexpr float kNextFrameSeconds = 0.15f;
constexpr engine::Color kHintCountBack{0.93f, 0.33f, 0.24f, 1.0f};
constexpr engine::Color kOverlayShade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kDevButton{0.35f, 0.35f, 0.35f, 0.85f};
// "Excellent" and the unlock messages sit over the bottom of the board, clear of the
// animal's face; the animal's name takes the top.
constexpr float kQueuedToastCentreY = kBoardTop + kBoardHeight - 50.0f;
constexpr float kQueuedToastTemplateY = -100.0f;  // its centre below the screen's, as made
// The dialog frame spans x 20-460 and y 136-664 on the screen, its title band the top 96.
constexpr float kSpeakerSize = 64.0f;
// 460 - 64 - 12 = 384, which leaves 12 between the speaker and the frame's right edge.
constexpr float kSpeakerX = 460.0f - kSpeakerSize - 12.0f;
// 136 + 16 = 152; with a height of 64 this leaves 16 above and below within the title band of 96.
constexpr float kSpeakerY = 136.0f + 16.0f;

engine::ui::Button& roundButton(GameObject& canvas, const std::string& name,
                                const std::string& picture, float x, float y,
                                SceneGameScript& controller, void (SceneGameScript::*handler)()) {
  return Layout::pictureButton(canvas, name, picture, x, y, kButtonSize, kButtonSize, controller,
                               handler);
}

void buildBoard(GameObject& canvas) {
  GameObject& board =
      placed(canvas, SceneGameScript::kGroupImageName, 0.0f, kBoardTop, kBoardWidth, kBoardHeight);
  for (const BoardSlot& slot : PuzzleBoard::getSlots()) {
    GameObject& object = canvas.world().createObject(slot.mName, &board);
    // Authored at the 4 x 5 places; every load cuts, sizes and moves the slots again.
    if (const auto placement =
            PuzzleBoard::getPlacement(Enum::EnumPuzzleMode::m4x5, slot.mRow, slot.mCol)) {
      // The placement is already in the board's local space, so it goes in without the conversion
      // that placed() does for design rectangles.
      object.transform().setLocalPosition({placement->mAlignPos.x, placement->mAlignPos.y, 0.0f});
      object.transform().setSize({static_cast<float>(placement->mPictureRect.width),
                                  static_cast<float>(placement->mPictureRect.height)});
    }
    // The slot starts undrawn, as it has no picture yet.
    object.addComponent<engine::ui::Image>().setEnabled(false);
    auto& piece = object.addComponent<ViewPieceScript>();
    auto& trigger = object.addComponent<engine::ui::EventTrigger>();
    // All five events of a slot go to its own piece script, so each piece follows its own press
    // and drag.
    trigger.add(PointerEventType::Down, &piece, &ViewPieceScript::OnPointerDown);
    trigger.add(PointerEventType::BeginDrag, &piece, &ViewPieceScript::OnBeginDrag);
    trigger.add(PointerEventType::Drag, &piece, &ViewPieceScript::OnDrag);
    trigger.add(PointerEventType::Up, &piece, &ViewPieceScript::OnPointerUp);
    trigger.add(PointerEventType::EndDrag, &piece, &ViewPieceScript::OnEndDrag);
  }
  ViewBoardLookScript::buildOnBoard(board);
}

void buildButtons(GameObject& canvas, SceneGameScript& controller,
                  const GameSceneOptions& pOptions) {
  engine::World& world = canvas.world();
  roundButton(canvas, "ButtonReturn", "ButtonBack", kRowMargin, kTopRowY, controller,
              &SceneGameScript::onClick_ButtonReturn);
  // Spans x 140-340, centred on the screen between the return button, which ends at 84, and the
  // introduction button, which starts at 396.
  label(placed(canvas, "TextCurrentAndTotal", 140.0f, kTopRowY, 200.0f, kButtonSize), "",
        kCounterFontSize);
  roundButton(canvas, "ButtonIntroduction", "ButtonIntroduction", kWidth - kRowMargin - kButtonSize,
              kTopRowY, controller, &SceneGameScript::onClick_ButtonIntroduction);

  roundButton(canvas, "ButtonPreview", "ButtonPrevious", kBottomColumns[0], kBottomRowY, controller,
              &SceneGameScript::onClick_ButtonPreview);
  roundButton(canvas, "ButtonShuffle", "ButtonShuffle", kBottomColumns[1], kBottomRowY, controller,
              &SceneGameScript::onClick_ButtonShuffle);
  engine::ui::Button& hint =
      roundButton(canvas, "ButtonViewHint", "ButtonHint", kBottomColumns[2], kBottomRowY,
                  controller, &SceneGameScript::onClick_ButtonViewHint);
  // The hints left, on a small badge at the button's lower right (its own frame is the button's).
  constexpr float kBadge = 30.0f;
  GameObject& badge = world.createObject("TextHintCount", &hint.gameObject());
  badge.transform().setSize({kBadge, kBadge});
  // Local positions count from the button's centre with y up: 36 - 15 = 21 to the right and -36 +
  // 15 = -21 down, so the badge touches the button's lower right corner from inside.
  badge.transform().setLocalPosition(
      {kButtonSize / 2.0f - kBadge / 2.0f, -kButtonSize / 2.0f + kBadge / 2.0f, 0.0f});
  label(badge, "", kHintCountFontSize, {1.0f, 1.0f, 1.0f, 1.0f});
  GameObject& badgeBack = world.createObject("ImageHintCountBack", &hint.gameObject());
  badgeBack.transform().setSize({kBadge, kBadge});
  badgeBack.transform().setLocalPosition(badge.transform().localPosition());
  auto& back = badgeBack.addComponent<engine::ui::Image>();
  back.setColor(kHintCountBack);
  // Lets a press on the badge's colour reach the hint button beneath it.
  back.setRaycastTarget(false);
  // The number was created before its coloured back, and later siblings draw on top, so it has to
  // move to the end to stay readable.
  badge.setAsLastSibling();

  roundButton(canvas, "ButtonNext", "ButtonNext", kBottomColumns[3], kBottomRowY, controller,
              &SceneGameScript::onClick_ButtonNext);
  // Found by the name given just above and used without a null check, so the two names must stay
  // the same.
  auto& lights =
      canvas.findChild("ButtonNext")->addComponent<UUtility::UImageRepeatAnimateScript>();
  // The lights rise and fall again. The unlit frame stands only at the start, so a repeat does not
  // show it twice in a row; one round is 6 x 0.15 = 0.9 s.
  for (const char* frame : {"ButtonNext", "ButtonNextLit1", "ButtonNextLit2", "ButtonNextLit3",
                            "ButtonNextLit2", "ButtonNextLit1"})
    lights.Sprites.push_back(world.resources().loadSprite(std::string("gfx/ui/") + frame));
  lights.FrameDuration = kNextFrameSeconds;
  // The button stays still until something starts the animation.
  lights.IsPlayAnimateAtStart = false;

  // Whatever is built below this line exists in development only, so the rest of the game cannot
  // count on finding it.
  if (!pOptions.mIsDevelopment) return;
  for (const char* name : {"Button (0)", "Button (1)"}) {
    // Character 8 of "Button (0)" is the digit, which picks the side and the caption.
    const float x = name[8] == '0' ? 96.0f : 312.0f;
    // y is 4 + 72 + 2 - 30 = 48, so the button ends at 74, clear of the board's top at 80.
    GameObject& dev = placed(canvas, name, x, kTopRowY + kButtonSize + 2.0f - 30.0f, 72.0f, 26.0f);
    dev.addComponent<engine::ui::Image>().setColor(kDevButton);
    // Both buttons share this one handler.
    dev.addComponent<engine::ui::Button>().onClick().add(&controller,
                                                         &SceneGameScript::onClick_GenericByName);
    GameObject& caption = world.createObject("Text", &dev);
    caption.transform().setSize({72.0f, 26.0f});
    label(caption, name[8] == '0' ? "solved?" : "solve", kDevFontSize, {1.0f, 1.0f, 1.0f, 1.0f});
  }
}

void buildHintOverlay(GameObject& canvas) {
  GameObject& panel = placed(canvas, "PanelViewHint", 0.0f, 0.0f, kWidth, kHeight);
  // The script sits on the outer panel and not on the group it hides, so its own object stays
  // active and show() can bring the group back.
  auto& hint = panel.addComponent<Panel::PanelViewHintScript>();
  GameObject& group =
      placed(panel, Panel::PanelViewHintScript::kGroupBackName, 0.0f, 0.0f, kWidth, kHeight);
  // The shade fills the whole screen, so it also lies over the button rows and takes presses
  // there.
  group.addComponent<engine::ui::Image>().setColor(kOverlayShade);
  group.addComponent<engine::ui::EventTrigger>().add(
      PointerEventType::Down, &hint, &Panel::PanelViewHintScript::OnPointerDown_Hide);
  // Uses the board's own rectangle, so the hint picture lies exactly over the puzzle. It takes no
  // presses itself, which leaves them to the group's trigger.
  placed(group, Panel::PanelViewHintScript::kImageViewHintName, 0.0f, kBoardTop, kBoardWidth,
         kBoardHeight)
      .addComponent<engine::ui::Image>()
      .setRaycastTarget(false);
  group.setActive(false);
}

}  // namespace

void buildSceneGame(engine::World& pWorld, const GameSceneOptions& pOptions) {
  // The controller comes before the canvas content because the buttons bind their handlers to it
  // as they are built.
  GameObject& controllerObject = pWorld.createObject(ViewPieceScript::kSceneGameObjectName);
  auto& controller = controllerObject.addComponent<SceneGameScript>();
  pWorld.createObject("S_Admob").addComponent<S_AdmobScript>();
  S_SoundScript::buildSceneObject(pWorld);

  GameObject& canvas = Layout::rootCanvas(pWorld);
  Layout::backdrop(canvas, "ImageBackground", "gfx/ui/BackGame");

  // The calls from here on follow the drawing order, later ones on top: moving one changes what
  // covers what.
  buildBoard(canvas);
  buildButtons(canvas, controller, pOptions);
  // Built after the buttons and before the hint overlay, so it draws over the first and under the
  // second.
  ViewCelebrationScript::build(canvas, kBoardTop, kBoardWidth, kBoardHeight);
  buildHintOverlay(canvas);
  pWorld.instantiate(UUtility::UPanelTemplates::kPanelToast, &canvas);
  // The offset is 400 - 670 + 100 = -170. Added to the template's own -100 it puts the toast's
  // centre 270 below the screen's centre, which is design y 670.
  if (GameObject* queue = pWorld.instantiate(UUtility::UPanelTemplates::kPanelToastQueue, &canvas))
    queue->transform().setLocalPosition(
        {0.0f, kHeight / 2.0f - kQueuedToastCentreY - kQueuedToastTemplateY, 0.0f});
  // Instantiated last, so the dialog draws over everything else on the canvas. The speaker goes
  // inside its group and so shows and hides with it.
  if (GameObject* dialog = pWorld.instantiate(UUtility::UPanelTemplates::kPanelYesOnly, &canvas)) {
    // The introduction's speaker, at the right of the dialog's title band.
    if (GameObject* back = dialog->findChild(UUtility::PanelDialogBase::kGroupBackName))
      Layout::pictureButton(*back, SceneGameScript::kButtonSpeakerName, "ButtonVoice",
                            kSpeakerX, kSpeakerY, kSpeakerSize, kSpeakerSize, controller,
                            &SceneGameScript::onClick_ButtonSpeaker);
  }
}

}  // namespace Assets::Scripts::AView
