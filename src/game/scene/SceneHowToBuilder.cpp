// The how-to's tree: the picture "ImageHowTo" (drag a piece onto another, the two swap, the
// picture is whole) takes the pointer; lifting the finger returns to the menu.
#include "game/scene/SceneHowToBuilder.h"

#include <string>

#include "engine/ui/EventTrigger.h"
#include "game/scene/SceneHowToScript.h"
#include "game/scene/SceneLayout.h"

namespace Assets::Scripts::AView {

namespace {
constexpr int kCaptionFontSize = 20;
}

void buildSceneHowTo(engine::World& pWorld) {
  engine::GameObject& canvas = Layout::rootCanvas(pWorld);
  auto& controller =
      pWorld.createObject(SceneHowToScript::kObjectName).addComponent<SceneHowToScript>();
  engine::ui::Image& picture = Layout::backdrop(canvas, "ImageHowTo", "gfx/ui/HowTo");
  picture.setRaycastTarget(true);
  auto& trigger = picture.gameObject().addComponent<engine::ui::EventTrigger>();
  // The picture takes the press, so the lift of that finger comes back to it.
  trigger.on(engine::PointerEventType::Down).add([](engine::PointerEventData&) {});
  trigger.add(engine::PointerEventType::Up, &controller, &SceneHowToScript::OnPointerUpDelegate);
  // One short line under each step's number, left of its card.
  constexpr const char* kSteps[] = {"Drag a piece onto another.", "The two pieces swap.",
                                    "All done!"};
  constexpr float kStepTop[] = {104.0f, 366.0f, 628.0f};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& caption = Layout::placed(canvas, "TextStep (" + std::to_string(i) + ")",
                                                 4.0f, kStepTop[i], 140.0f, 120.0f);
    caption.setTag("Language");
    Layout::label(caption, kSteps[i], kCaptionFontSize)
        .setAlignment(engine::TextAlign::UpperCenter);
  }
}

}  // namespace Assets::Scripts::AView
