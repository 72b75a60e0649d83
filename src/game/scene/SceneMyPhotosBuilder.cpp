// The photo list's tree for the 480 x 800 design: title and hint above the photos' pages (the
// grid of the photos set's own screen), the return button and the page row below, the
// question before a removal (with the photo it is about) and the toast on top.
#include "game/scene/SceneMyPhotosBuilder.h"

#include "game/scene/SceneLayout.h"
#include "game/scene/SceneMapDetailScript.h"
#include "game/scene/SceneMyPhotosScript.h"
#include "game/view/ViewThumbPagerScript.h"
#include "toolkit/panel/PanelDialogBase.h"
#include "toolkit/panel/UPanelTemplates.h"

namespace Assets::Scripts::AView {

namespace {

using engine::GameObject;
using Layout::placed;

constexpr int kTitleFontSize = 32;
constexpr int kHintFontSize = 18;
// The photo in the question's body: its thumbnail at one and a half times its size.
constexpr float kAskedWidth = 144.0f;
constexpr float kAskedHeight = 192.0f;
constexpr float kAskedLeft = (Layout::kWidth - kAskedWidth) / 2;
constexpr float kAskedTop = 284.0f;

}  // namespace

void buildSceneMyPhotos(engine::World& pWorld) {
  GameObject& canvas = Layout::rootCanvas(pWorld);
  Layout::backdrop(canvas, "ImageBackground", "gfx/BigMap/MyPhotos");
  GameObject& title = placed(canvas, "TextTitle", 0.0f, 10.0f, Layout::kWidth, 44.0f);
  title.setTag("Language");
  Layout::label(title, Enum::displayName(Enum::EnumCategory::MyPhotos), kTitleFontSize);
  GameObject& hint = placed(canvas, "TextHint", 16.0f, 56.0f, Layout::kWidth - 32.0f, 32.0f);
  hint.setTag("Language");
  Layout::label(hint, SceneMyPhotosScript::kHint, kHintFontSize);
  placed(canvas, SceneMyPhotosScript::kGroupPhotosName, 0.0f, 0.0f, Layout::kWidth,
         Layout::kHeight);
  Layout::hiddenMessage(canvas, SceneMyPhotosScript::kTextEmptyName,
                        SceneMapDetailScript::kEmptyPhotos);

  auto& controller =
      pWorld.createObject(SceneMyPhotosScript::kObjectName).addComponent<SceneMyPhotosScript>();
  Layout::pictureButton(canvas, "ButtonReturn", "ButtonBack", 16.0f, 700.0f, 88.0f, 88.0f,
                        controller, &SceneMyPhotosScript::onClick_ButtonReturn);
  ViewThumbPagerScript::build(canvas);
  // the question shows the photo it is about, in the dialog's body
  if (GameObject* dialog = pWorld.instantiate(UUtility::UPanelTemplates::kPanelYesNo, &canvas)) {
    if (GameObject* back = dialog->findChild(UUtility::PanelDialogBase::kGroupBackName)) {
      placed(*back, SceneMyPhotosScript::kImageAskedName, kAskedLeft, kAskedTop, kAskedWidth,
             kAskedHeight)
          .addComponent<engine::ui::Image>()
          .setRaycastTarget(false);
    }
  }
  pWorld.instantiate(UUtility::UPanelTemplates::kPanelToast, &canvas);
}

}  // namespace Assets::Scripts::AView
