// The menu's tree for the 480 x 800 design: the big Play button in the middle, How-to and
// Ending below it, the Options label button, the grown-ups' gate on the sky, Sound and Close
// in the bottom corners.
#include "game/scene/SceneMenuBuilder.h"

#include "engine/audio/AudioSource.h"
#include "game/ads/S_AdmobScript.h"
#include "game/audio/S_MusicScript.h"
#include "game/audio/S_SoundScript.h"
#include "game/scene/SceneLayout.h"
#include "game/scene/SceneMenuScript.h"
#include "toolkit/anim/UImageToggleScript.h"
#include "toolkit/gate/UHoldGateScript.h"
#include "toolkit/panel/UPanelTemplates.h"

namespace Assets::Scripts::AView {

namespace {

using engine::GameObject;
using Layout::placed;

constexpr float kCornerSize = 96.0f;
constexpr float kCornerY = 690.0f;
constexpr int kVersionFontSize = 18;
constexpr int kOptionsFontSize = 26;
constexpr float kGrownUpsX = 388.0f;
constexpr float kGrownUpsY = 196.0f;
constexpr float kGrownUpsSize = 72.0f;

// The singletons before their sources, so a copy that removes itself leaves its music asleep.
void buildAudio(engine::World& pWorld) {
  GameObject& music = pWorld.createObject("S_Music");
  music.addComponent<S_MusicScript>();
  auto& source = music.addComponent<engine::AudioSource>();
  source.setClip(pWorld.resources().loadAudioClip("sound/Music"));
  source.setLoop(true);
  source.setPlayOnAwake(true);

  S_SoundScript::buildSceneObject(pWorld);
}

void buildButtons(GameObject& pCanvas, SceneMenuScript& pController) {
  using Layout::pictureButton;
  engine::World& world = pCanvas.world();
  pictureButton(pCanvas, "ButtonPlay", "ButtonPlay", 140.0f, 220.0f, 200.0f, 200.0f, pController,
                &SceneMenuScript::onClick_ButtonPlay);
  pictureButton(pCanvas, "ButtonHowTo", "ButtonHowTo", 70.0f, 440.0f, 128.0f, 128.0f, pController,
                &SceneMenuScript::onClick_ButtonHowTo);
  pictureButton(pCanvas, "ButtonEnding", "ButtonEnding", 282.0f, 440.0f, 128.0f, 128.0f,
                pController, &SceneMenuScript::onClick_ButtonEnding)
      .gameObject()
      .setActive(false);

  Layout::pillButton(pCanvas, "ButtonOptions", 120.0f, 590.0f, 240.0f, 76.0f, "Options",
                     kOptionsFontSize)
      .onClick()
      .add(&pController, &SceneMenuScript::onClick_ButtonOptions);

  // The grown-ups' corner, behind a two-second hold, on the sky right of Play.
  GameObject& grownUps = placed(pCanvas, SceneMenuScript::kGrownUpsName, kGrownUpsX, kGrownUpsY,
                                kGrownUpsSize, kGrownUpsSize);
  grownUps.addComponent<engine::ui::Image>(world.resources().loadSprite("gfx/ui/ButtonGrownUps"));
  grownUps.addComponent<UUtility::UHoldGateScript>().onOpen().add(
      &pController, &SceneMenuScript::onOpen_GrownUps);

  GameObject& sound =
      pictureButton(pCanvas, "ButtonSound", "ButtonSoundOn", 16.0f, kCornerY, kCornerSize,
                    kCornerSize, pController, &SceneMenuScript::onClick_ButtonSound)
          .gameObject();
  auto& toggle = sound.addComponent<UUtility::UImageToggleScript>();
  toggle.PSpriteOn = world.resources().loadSprite("gfx/ui/ButtonSoundOn");
  toggle.PSpriteOff = world.resources().loadSprite("gfx/ui/ButtonSoundOff");

  pictureButton(pCanvas, "ButtonCloseApp", "ButtonClose", Layout::kWidth - 16.0f - kCornerSize,
                kCornerY, kCornerSize, kCornerSize, pController,
                &SceneMenuScript::onClick_ButtonCloseAppAsk);
}

}  // namespace

void buildSceneMenu(engine::World& pWorld) {
  buildAudio(pWorld);
  // The banner singleton starts with the app, so its request (2 s after start) is ready for
  // the first puzzle opened later than that.
  pWorld.createObject("S_Admob").addComponent<S_AdmobScript>();
  GameObject& canvas = Layout::rootCanvas(pWorld);
  Layout::backdrop(canvas, "ImageBackground", "gfx/ui/BackMenu");
  placed(canvas, "ImageTitle", 0.0f, 40.0f, Layout::kWidth, 160.0f)
      .addComponent<engine::ui::Image>(pWorld.resources().loadSprite("gfx/ui/Title"))
      .setRaycastTarget(false);
  // The version in the top right corner, over the sky, clear of the chick and the title.
  Layout::label(placed(canvas, "TextVersion", 372.0f, 6.0f, 100.0f, 24.0f), "", kVersionFontSize)
      .setAlignment(engine::TextAlign::MiddleRight);

  // The controller wakes after the canvas, so the toast panel is ready for its first toast.
  GameObject& controllerObject = pWorld.createObject(SceneMenuScript::kObjectName);
  auto& controller = controllerObject.addComponent<SceneMenuScript>();
  buildButtons(canvas, controller);
  pWorld.instantiate(UUtility::UPanelTemplates::kPanelToast, &canvas);
  pWorld.instantiate(UUtility::UPanelTemplates::kPanelYesNo, &canvas);
}

std::vector<std::string> sceneMenuPictures() {
  // in the order the build loads them, the toast's and the dialog's last
  return {"gfx/ui/BackMenu",       "gfx/ui/Title",         "gfx/ui/ButtonPlay",
          "gfx/ui/ButtonHowTo",    "gfx/ui/ButtonEnding",  "gfx/ui/ButtonPill",
          "gfx/ui/ButtonGrownUps", "gfx/ui/ButtonSoundOn", "gfx/ui/ButtonSoundOff",
          "gfx/ui/ButtonClose",    "gfx/ui/ToastBack",     "gfx/ui/DialogBack",
          "gfx/ui/ButtonYes",      "gfx/ui/ButtonNo"};
}

}  // namespace Assets::Scripts::AView
