// The panel templates, each read top to bottom like the tree it makes. Coordinates are
// design pixels relative to the root canvas's centre (y up), on the 480 x 800 layout.
#include "toolkit/panel/UPanelTemplates.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DesignLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "toolkit/panel/PanelToastQueueScript.h"
#include "toolkit/panel/PanelToastScript.h"
#include "toolkit/panel/PanelYesNoScript.h"
#include "toolkit/panel/PanelYesOnlyScript.h"
#include "toolkit/text/UTextFitScript.h"

namespace Assets::Scripts::UUtility {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Builds the object trees of two toasts and two dialogs from shared helpers and registers one
// builder per resource path. child() makes and places an object, picture() and text() give it
// something to draw, and button() combines the three with a press binding. The object names come
// from constants of the panel classes, so a name has to change there and not here. GroupBack
// starts inactive in all four trees while the root that carries the panel behaviour stays active.
constexpr Vec2 kLayout{static_cast<float>(engine::kDesignWidth),
                       static_cast<float>(engine::kDesignHeight)};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kInk{0.24f, 0.16f, 0.10f, 1.0f};
constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 0.55f};

constexpr Vec2 kToastSize{440.0f, 100.0f};
constexpr float kToastY = -230.0f;       // the single toast sits low on the screen
constexpr float kToastQueueY = -100.0f;  // the queued one above it, so both can be read
constexpr int kToastFontSize = 26;
// With this pad the message box is 440 - 30 = 410 wide and 100 - 16 = 84 high inside the toast's
// back.
constexpr float kToastTextPad = 16.0f;       // above and below the words, in all
constexpr float kToastMaxTextHeight = 190.0f;  // then the font shrinks

constexpr Vec2 kFrameSize{440.0f, 528.0f};
// The frame reaches 264 above its centre, and a title 70 high centred at 219 spans 184 to 254,
// which leaves 10 to the top edge.
constexpr float kTitleY = 219.0f;  // the frame's coloured band
constexpr Vec2 kTitleSize{400.0f, 70.0f};
constexpr int kTitleFontSize = 30;
constexpr float kHintY = 10.0f;
constexpr Vec2 kHintSize{380.0f, 300.0f};
constexpr int kHintFontSize = 24;
// A pill 64 high centred here spans -227 to -163, below the body text, whose box ends at 10 - 150
// = -140.
constexpr float kPillY = -195.0f;
constexpr float kRoundY = -168.0f;
constexpr Vec2 kPillSize{200.0f, 64.0f};
constexpr Vec2 kRoundSize{88.0f, 88.0f};
constexpr float kRoundX = 90.0f;
// Measured from the button's centre: -168 - 60 puts the caption at -228 in the frame, just under
// the round picture, whose lower edge is at -212.
constexpr float kRoundCaptionY = -60.0f;
constexpr int kCaptionFontSize = 24;

// The position is local to the parent, so a caption's offset counts from its button and a button's
// from the frame.
GameObject& child(GameObject& parent, const char* name, Vec2 size, float x = 0.0f, float y = 0.0f) {
  GameObject& made = parent.world().createObject(name, &parent);
  made.transform().setSize(size);
  made.transform().setLocalPosition({x, y, 0.0f});
  return made;
}

// The raycast flag decides whether the picture takes presses: the dialog frame and the buttons
// pass true, the toast's back passes false.
engine::ui::Image& picture(GameObject& object, const char* spritePath, bool raycast) {
  auto& image =
      object.addComponent<engine::ui::Image>(object.world().resources().loadSprite(spritePath));
  image.setRaycastTarget(raycast);
  return image;
}

// Returns the component so that a caller can adjust it further, as button() does to turn off
// raycasts on a caption.
engine::ui::Text& text(GameObject& object, std::string value, int fontSize, Color color) {
  auto& t = object.addComponent<engine::ui::Text>(std::move(value), fontSize);
  t.setAlignment(engine::TextAlign::MiddleCenter);
  t.setColor(color);
  return t;
}

// Panel → GroupBack (group alpha, hidden) → TextToast.
template <class Panel>
void buildToast(GameObject& root, float y) {
  root.transform().setSize(kLayout);
  GameObject& back = child(root, PanelToastBase::kGroupBackName, kToastSize, 0.0f, y);
  auto& group = back.addComponent<engine::ui::CanvasGroup>();
  group.setAlpha(0.0f);
  // The toast lies over other content, and presses have to pass through it to what is underneath.
  group.setBlocksRaycasts(false);
  picture(back, "gfx/ui/ToastBack", false);
  GameObject& message =
      child(back, PanelToastBase::kTextToastName, kToastSize - Vec2{30.0f, kToastTextPad});
  text(message, "", kToastFontSize, kWhite);
  message.addComponent<UTextFitScript>().setup(&back, kToastMaxTextHeight);
  back.setActive(false);
  root.addComponent<Panel>();
}

// Panel → GroupBack (full-screen backdrop, hidden) → ImageFrame → TextTitle, TextHint.
GameObject& buildDialogFrame(GameObject& root) {
  root.transform().setSize(kLayout);
  GameObject& back = child(root, PanelDialogBase::kGroupBackName, kLayout);
  back.addComponent<engine::ui::Image>().setColor(
      kBackdrop);  // takes the presses behind the dialog
  back.setActive(false);
  GameObject& frame = child(back, PanelDialogBase::kImageFrameName, kFrameSize);
  picture(frame, "gfx/ui/DialogBack", true);
  // the frame's bands are drawn for these boxes: the words shrink to fit them
  GameObject& title = child(frame, PanelDialogBase::kTextTitleName, kTitleSize, 0.0f, kTitleY);
  text(title, "", kTitleFontSize, kWhite);
  title.addComponent<UTextFitScript>();
  GameObject& hint = child(frame, PanelDialogBase::kTextHintName, kHintSize, 0.0f, kHintY);
  text(hint, "", kHintFontSize, kInk);
  hint.addComponent<UTextFitScript>();
  return frame;
}

// Panel is deduced from both the instance and the member function, so a handler of another panel
// class does not compile. The caption is a child of the button and therefore moves with it.
template <class Panel>
void button(GameObject& frame, const char* name, const char* sprite, Vec2 size, Vec2 at,
            Vec2 captionSize, float captionY, const char* caption, Color captionColor, Panel& panel,
            void (Panel::*onClick)()) {
  GameObject& made = child(frame, name, size, at.x, at.y);
  picture(made, sprite, true);
  made.addComponent<engine::ui::Button>().onClick().add(&panel, onClick);
  GameObject& label = child(made, "Text", captionSize, 0.0f, captionY);
  // With raycasts off, a press on the words lands on the button's picture instead of the caption.
  text(label, caption, kCaptionFontSize, captionColor).setRaycastTarget(false);
}

void buildYesOnly(GameObject& root) {
  GameObject& frame = buildDialogFrame(root);
  // The panel has to exist before button() is called, because the press is bound to this very
  // instance.
  auto& panel = root.addComponent<PanelYesOnlyScript>();
  button(frame, PanelYesOnlyScript::kButtonYesOnlyName, "gfx/ui/ButtonPill", kPillSize,
         {0.0f, kPillY}, kPillSize, 0.0f, "OK", kWhite, panel, &PanelYesOnlyScript::onClickYesOnly);
}

void buildYesNo(GameObject& root) {
  GameObject& frame = buildDialogFrame(root);
  auto& panel = root.addComponent<PanelYesNoScript>();
  const Vec2 captionSize{140.0f, 34.0f};
  // The buttons sit at x -90 and 90. Their captions, 140 wide, span -160 to -20 and 20 to 160, so
  // 40 stays free between them.
  button(frame, PanelYesNoScript::kButtonYesName, "gfx/ui/ButtonYes", kRoundSize,
         {-kRoundX, kRoundY}, captionSize, kRoundCaptionY, PanelYesNoScript::kDefaultYesText, kInk,
         panel, &PanelYesNoScript::onClickYes);
  button(frame, PanelYesNoScript::kButtonNoName, "gfx/ui/ButtonNo", kRoundSize, {kRoundX, kRoundY},
         captionSize, kRoundCaptionY, PanelYesNoScript::kDefaultNoText, kInk, panel,
         &PanelYesNoScript::onClickNo);
}

}  // namespace

// Stores builders only; no object is made here. The toasts need lambdas because buildToast() also
// takes a height, while the dialog builders already have the expected signature.
void UPanelTemplates::registerAll(engine::Resources& pResources) {
  pResources.registerTemplate(
      kPanelToast, [](GameObject& root) { buildToast<PanelToastScript>(root, kToastY); });
  pResources.registerTemplate(kPanelToastQueue, [](GameObject& root) {
    buildToast<PanelToastQueueScript>(root, kToastQueueY);
  });
  pResources.registerTemplate(kPanelYesOnly, buildYesOnly);
  pResources.registerTemplate(kPanelYesNo, buildYesNo);
}

}  // namespace Assets::Scripts::UUtility
