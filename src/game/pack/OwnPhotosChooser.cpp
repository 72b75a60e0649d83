// The request for pictures and the toast when no dialog can show (see OwnPhotosChooser.h).
#include "game/pack/OwnPhotosChooser.h"

#include <cctype>
#include <string>

#include "engine/world/World.h"
#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/lookup/UCanvasGetUtil.h"
#include "toolkit/panel/PanelToastBase.h"

namespace Assets::Scripts::AView {

namespace {

// What the import takes (PackPicture refuses anything but JPEG and PNG).
constexpr const char* kPictureExtensions[] = {"jpg", "jpeg", "png"};

}  // namespace

engine::FileChooserRequest OwnPhotosChooser::request() {
  engine::FileChooserRequest request{UUtility::S_LanguageScript::translate(kTitle),
                                     UUtility::S_LanguageScript::translate(kFilterName),
                                     {}};
  for (const std::string extension : kPictureExtensions) {
    std::string upper = extension;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    request.patterns.push_back("*." + extension);
    request.patterns.push_back("*." + upper);
  }
  return request;
}

bool OwnPhotosChooser::open(engine::World& pWorld) {
  engine::FileChooser* chooser = pWorld.fileChooser();
  if (chooser && chooser->canOpen() && chooser->open(request())) return true;
  if (chooser && chooser->isOpen()) return false;  // the dialog shows already: nothing to say
  auto* toast =
      UUtility::UCanvasGetUtil::getComponentFrom_RootCanvas<UUtility::PanelToastBase>("PanelToast");
  if (toast) toast->toastLong(kNoChooser);
  return false;
}

}  // namespace Assets::Scripts::AView
