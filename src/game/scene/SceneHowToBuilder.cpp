// The how-to's tree: the picture "ImageHowTo" (drag a piece onto another, the two swap, the
// picture is whole) takes the pointer; lifting the finger returns to the menu, and so does
// the return button in the top left corner; a toast tells of photos dropped, as everywhere.
#include "game/scene/SceneHowToBuilder.h"

#include <string>

#include "engine/ui/EventTrigger.h"
#include "game/scene/SceneHowToScript.h"
#include "game/scene/SceneLayout.h"
#include "toolkit/panel/UPanelTemplates.h"

namespace Assets::Scripts::AView {

namespace {
constexpr int kCaptionFontSize = 20;
// The picture's cards start at these heights, each with its number 100 px below the card's
// top (tools/content/step_scenes.py draws them); a caption goes under each number.
constexpr float kCardTop[] = {24.0f, 275.0f, 526.0f};
constexpr float kCaptionBelowCardTop = 132.0f;
constexpr float kReturnSize = 80.0f;
constexpr float kReturnMargin = 12.0f;
}  // namespace

void buildSceneHowTo(engine::World& pWorld) {
  engine::GameObject& canvas = Layout::rootCanvas(pWorld);
  auto& controller =
      pWorld.createObject(SceneHowToScript::kObjectName).addComponent<SceneHowToScript>();
  engine::ui::Image& picture = Layout::backdrop(canvas, "ImageHowTo", "gfx/ui/HowTo");
  picture.setRaycastTarget(true);
  auto& trigger = picture.gameObject().addComponent<engine::ui::EventTrigger>();
  trigger.add(engine::PointerEventType::Up, &controller, &SceneHowToScript::OnPointerUpDelegate);
  // One short line under each step's number, left of its card.
  const auto& kSteps = SceneHowToScript::kSteps;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& caption = Layout::placed(canvas, "TextStep (" + std::to_string(i) + ")",
                                                 4.0f, kCardTop[i] + kCaptionBelowCardTop, 140.0f,
                                                 100.0f);
    caption.setTag("Language");
    Layout::label(caption, kSteps[i], kCaptionFontSize)
        .setAlignment(engine::TextAlign::UpperCenter);
  }
  Layout::pictureButton(canvas, "ButtonReturn", "ButtonBack", kReturnMargin, kReturnMargin,
                        kReturnSize, kReturnSize, controller, &SceneHowToScript::onClick_ButtonReturn);
  // photos dropped here say at once that they are being added, and then what was added
  pWorld.instantiate(UUtility::UPanelTemplates::kPanelToast, &canvas);
}

}  // namespace Assets::Scripts::AView
