// The ending's tree for the 480 x 800 design: the text on the picture's pale panel
// (x 28-452, y 40-510), the return button in the bottom-left corner, and the toast that
// tells of photos dropped, as on every screen.
#include "game/scene/SceneEndingBuilder.h"

#include "engine/ui/EventTrigger.h"
#include "game/scene/SceneEndingScript.h"
#include "game/scene/SceneLayout.h"
#include "toolkit/panel/UPanelTemplates.h"

namespace Assets::Scripts::AView {

namespace {
constexpr int kTextFontSize = 22;
}

void buildSceneEnding(engine::World& pWorld) {
  engine::GameObject& canvas = Layout::rootCanvas(pWorld);
  auto& controller =
      pWorld.createObject(SceneEndingScript::kObjectName).addComponent<SceneEndingScript>();
  engine::ui::Image& back = Layout::backdrop(canvas, "ImageBack", "gfx/ui/Ending");
  back.setRaycastTarget(true);
  back.gameObject().addComponent<engine::ui::EventTrigger>().add(
      engine::PointerEventType::Down, &controller, &SceneEndingScript::OnPointerDown_ImageBack);
  auto& text = Layout::label(Layout::placed(canvas, "TextEnd", 48.0f, 60.0f, 384.0f, 430.0f), "",
                             kTextFontSize);
  text.setAlignment(engine::TextAlign::UpperLeft);
  Layout::pictureButton(canvas, "ButtonReturn", "ButtonBack", 16.0f, 700.0f, 88.0f, 88.0f,
                        controller, &SceneEndingScript::onClick_ButtonReturn);
  // photos dropped here say at once that they are being added, and then what was added
  pWorld.instantiate(UUtility::UPanelTemplates::kPanelToast, &canvas);
}

}  // namespace Assets::Scripts::AView
