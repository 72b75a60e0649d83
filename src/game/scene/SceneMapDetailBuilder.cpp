// The detail scene's tree for the 480 x 800 design: thumbnails in the band y 96-676 of the
// big map, the return button in the free strip below it. The player's photos set adds its
// page row beside the return button and the line shown while it is empty.
#include "game/scene/SceneMapDetailBuilder.h"

#include "game/data/SceneParameter.h"
#include "game/scene/SceneLayout.h"
#include "game/scene/SceneMapDetailScript.h"
#include "game/view/ViewNewestScript.h"
#include "game/view/ViewThumbPagerScript.h"
#include "toolkit/panel/UPanelTemplates.h"

namespace Assets::Scripts::AView {

namespace {

using engine::GameObject;
using Layout::placed;

constexpr int kTitleFontSize = 40;

}  // namespace

void buildSceneMapDetail(engine::World& pWorld) {
  GameObject& canvas = Layout::rootCanvas(pWorld);
  placed(canvas, "ImageBigMap", 0.0f, 0.0f, Layout::kWidth, Layout::kHeight)
      .addComponent<engine::ui::Image>()
      .setRaycastTarget(false);
  GameObject& title = placed(canvas, "TextTitle", 0.0f, 24.0f, Layout::kWidth, 56.0f);
  title.setTag("Language");
  const Enum::EnumCategory category = Data::SceneParameter::getInstance().PEnumCategory_Selected;
  Layout::label(title, Enum::displayName(category), kTitleFontSize);
  placed(canvas, SceneMapDetailScript::kGroupImageThumbName, 0.0f, 0.0f, Layout::kWidth,
         Layout::kHeight);

  GameObject& marker = placed(canvas, "ViewNewest", 0.0f, 0.0f, 96.0f, 128.0f);
  marker.addComponent<engine::ui::Image>(pWorld.resources().loadSprite("gfx/ui/NewestMarker"))
      .setRaycastTarget(false);
  marker.addComponent<ViewNewestScript>();

  auto& controller =
      pWorld.createObject(SceneMapDetailScript::kObjectName).addComponent<SceneMapDetailScript>();
  Layout::pictureButton(canvas, "ButtonReturn", "ButtonBack", 16.0f, 700.0f, 88.0f, 88.0f,
                        controller, &SceneMapDetailScript::onClick_ButtonReturn);
  if (category == Enum::EnumCategory::MyPhotos) {
    ViewThumbPagerScript::build(canvas);
    Layout::hiddenMessage(canvas, SceneMapDetailScript::kTextEmptyPhotosName,
                          SceneMapDetailScript::kEmptyPhotos);
  }
  pWorld.instantiate(UUtility::UPanelTemplates::kPanelToast, &canvas);
}

}  // namespace Assets::Scripts::AView
