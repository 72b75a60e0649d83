// The map's tree for the 480 x 800 design. Each category button sits centred on its spot of
// the world map, a caption on a light plate below it; spot and plate are one target (a press
// on the plate goes to its button). The locked ones carry the lock picture over the button,
// which lets the press through to the button.
#include "game/scene/SceneMapBuilder.h"

#include <algorithm>
#include <iterator>

#include "game/scene/SceneLayout.h"
#include "game/scene/SceneMapScript.h"
#include "game/view/ViewLockedPlaceScript.h"
#include "toolkit/panel/UPanelTemplates.h"

namespace Assets::Scripts::AView {

namespace {

using engine::GameObject;
using Layout::placed;

constexpr float kSpotSize = 80.0f;
constexpr float kLockWidth = 60.0f;
constexpr float kLockHeight = 70.0f;
// The medal of a finished place, over the upper right of its spot; the ring that points to
// the place to finish first, a little larger than the spot.
constexpr float kBadgeWidth = 48.0f;
constexpr float kBadgeHeight = 53.0f;
constexpr float kGlowSize = 128.0f;
constexpr int kCaptionFontSize = 18;
// Wide enough for the longest name on one line in every language ("オーストラリア").
constexpr float kCaptionWidth = 160.0f;
// A light plate behind each caption keeps it readable on coastlines and coloured land. It is
// as wide as the caption, narrower where that would leave the screen, and always holds the
// longest name of its region ("かわいい動物" at the right edge is the tightest).
constexpr float kPlateHeight = 30.0f;
constexpr float kPlateScreenMargin = 1.0f;
constexpr engine::Color kPlateColour{1.0f, 1.0f, 1.0f, 0.8f};
// The spots are drawn on the world map; the buttons over them are invisible.
constexpr engine::Color kSpotColour{1.0f, 1.0f, 1.0f, 0.0f};

struct Spot {
  float mX;
  float mY;
  const char* mCaption;
};
// Centres on the world map, in the order of SceneMapScript::kButtons; the player's photos
// have their own island in the southern sea.
constexpr Spot kSpots[7] = {{130.0f, 300.0f, "Cute"},      {112.0f, 650.0f, "Africa"},
                            {205.0f, 120.0f, "America"},   {290.0f, 540.0f, "Asia"},
                            {385.0f, 700.0f, "Australia"}, {96.0f, 510.0f, "Europe"},
                            {235.0f, 728.0f, "My photos"}};
constexpr int kPlaces = static_cast<int>(std::size(kSpots));
static_assert(std::size(kSpots) == std::size(SceneMapScript::kButtons));

}  // namespace

void buildSceneMap(engine::World& pWorld) {
  GameObject& canvas = Layout::rootCanvas(pWorld);
  Layout::backdrop(canvas, "ImageBackground", "gfx/ui/WorldMap");
  auto& controller =
      pWorld.createObject(SceneMapScript::kObjectName).addComponent<SceneMapScript>();

  for (int i = 0; i < kPlaces; ++i) {
    const Spot& spot = kSpots[i];
    const SceneMapScript::MapButton& entry = SceneMapScript::kButtons[i];
    GameObject& button = placed(canvas, entry.mButtonName, spot.mX - kSpotSize / 2,
                                spot.mY - kSpotSize / 2, kSpotSize, kSpotSize);
    button.addComponent<engine::ui::Image>().setColor(kSpotColour);
    button.addComponent<engine::ui::Button>().onClick().add(&controller,
                                                            &SceneMapScript::onClick_GenericByName);
    const engine::Vec3 captionAt{0.0f, -kSpotSize / 2 - 10.0f, 0.0f};
    const float roomOnScreen =
        2.0f * (std::min(spot.mX, Layout::kWidth - spot.mX) - kPlateScreenMargin);
    GameObject& plate = pWorld.createObject("CaptionPlate", &button);
    plate.transform().setSize({std::min(kCaptionWidth, roomOnScreen), kPlateHeight});
    plate.transform().setLocalPosition(captionAt);
    auto& plateImage =
        plate.addComponent<engine::ui::Image>(pWorld.resources().loadSprite("gfx/ui/CaptionPlate"));
    plateImage.setColor(kPlateColour);
    GameObject& caption = pWorld.createObject("Text", &button);
    caption.transform().setSize({kCaptionWidth, 24.0f});
    caption.transform().setLocalPosition(captionAt);
    caption.setTag("Language");
    Layout::label(caption, spot.mCaption, kCaptionFontSize);
  }
  for (int i = 2; i < 6; ++i) {
    placed(canvas, SceneMapScript::kButtons[i].mLockImageName, kSpots[i].mX - kLockWidth / 2,
           kSpots[i].mY - kLockHeight / 2, kLockWidth, kLockHeight)
        .addComponent<engine::ui::Image>(pWorld.resources().loadSprite("gfx/ui/Lock"))
        .setRaycastTarget(false);
  }
  for (int i = 0; i < kPlaces; ++i) {
    auto& medal =
        placed(canvas, SceneMapScript::kButtons[i].mBadgeImageName, kSpots[i].mX + 6.0f,
               kSpots[i].mY - kSpotSize / 2 - 6.0f, kBadgeWidth, kBadgeHeight)
            .addComponent<engine::ui::Image>(pWorld.resources().loadSprite("gfx/ui/BadgeFinished"));
    medal.setRaycastTarget(false);
    medal.setEnabled(false);
  }
  ViewLockedPlaceScript::build(canvas, kGlowSize);
  Layout::pictureButton(canvas, "ButtonReturn", "ButtonBack", 12.0f, 12.0f, 80.0f, 80.0f,
                        controller, &SceneMapScript::onClick_ButtonReturn);
  pWorld.instantiate(UUtility::UPanelTemplates::kPanelToast, &canvas);
}

}  // namespace Assets::Scripts::AView
