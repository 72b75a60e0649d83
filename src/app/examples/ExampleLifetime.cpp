// "ExampleLifetime": a button makes copies of a star template through the scene-wide
// utility; each copy fades out and is destroyed after a second, and a note destroys itself.
#include <string>

#include "app/examples/ExampleLayout.h"
#include "app/examples/ExampleParts.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/world/World.h"
#include "toolkit/lifetime/DestroyScript.h"
#include "toolkit/lifetime/FadeDestroyScript.h"
#include "toolkit/lifetime/SingletonBehaviourScript.h"
#include "toolkit/lookup/UColorUtil.h"

namespace app::examples {

namespace {

using namespace Assets::Scripts::UUtility;

// The button asks for the star by this same string under which registerLifetimeExamples registers
// buildStar, so both uses go through the one constant.
constexpr const char* kStarTemplate = "PrefabObject/ExampleStar";
constexpr float kStarLife = 1.0f;
constexpr float kStarFade = 1.0f;
constexpr float kNoteLife = 3.0f;
constexpr float kSpread = 1.8f;  // world units either side of the centre

// A world-space star: a "Sprite" child with the picture, faded and destroyed by its root.
void buildStar(engine::GameObject& root) {
  // The picture sits on a child named by FadeDestroyScript's own constant, while the script goes
  // on the root, so the name here cannot drift from the one the script declares.
  engine::GameObject& sprite =
      root.world().createObject(FadeDestroyScript::kSpriteChildName, &root);
  auto& renderer = sprite.addComponent<engine::SpriteRenderer>();
  renderer.setSprite(root.world().resources().loadSprite("gfx/ui/NewestMarker"));
  renderer.setColor(UColorUtil::getNewColor(UColorUtil::getRandomColor(), 1.0f));
  root.addComponent<FadeDestroyScript>();
}

void buildLifetime(engine::World& world) {
  engine::GameObject& cameraObject = world.createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.setOrthographicSize(4.0f);
  camera.setBackgroundColor({0.99f, 0.95f, 0.84f, 1.0f});
  world.createObject("Utility").addComponent<SingletonBehaviourScript>();

  engine::GameObject& canvas = exampleCanvas(
      world, "Lifetime",
      "Each star fades out after a second and is gone;\nthe note below goes after three.");
  // The canvas background is switched off so that the world-space stars and the camera's colour
  // are not covered. exampleCanvas has to create a child of this name, because the result is used
  // without a null test.
  canvas.findChild("ImageBackground")->setActive(false);
  label(placed(canvas, "TextNote", 40, 640, 400, 40), "This note destroys itself in 3 s.", 20)
      .gameObject()
      .addComponent<DestroyScript>();
  // Nothing is captured: each press looks up the current utility, and a missing utility or a
  // failed copy ends the press without a star.
  pillButton(canvas, "ButtonStar", "Make a star", 140, 540, [] {
    SingletonBehaviourScript* utility = SingletonBehaviourScript::instance.get();
    if (!utility) return;
    engine::GameObject* star = utility->bornObjectByPrefabPath(kStarTemplate);
    if (!star) return;
    // With an orthographic size of 4 and a 480 x 800 view, the side edges lie at 2.4 units, so a
    // star's centre stays at least 0.6 inside them. The y range of -0.5 to 2 is design y 450 up to
    // 200, above the button at 540.
    const float x = Assets::Scripts::CUtility::CRandomUtil::getFloat(-kSpread, kSpread);
    const float y = Assets::Scripts::CUtility::CRandomUtil::getFloat(-0.5f, 2.0f);
    star->transform().setLocalPosition({x, y, 0.0f});
    // The countdown starts here and not in buildStar, so a copy made from the template elsewhere
    // gets no timing from this scene.
    if (auto* fade = star->getComponent<FadeDestroyScript>())
      fade->startCoroutineDelayFadeDestroy(kStarLife, kStarFade);
  });
  // The task runs after the builder and finds the note by path, so a note that is already gone is
  // skipped.
  world.post([&world] {
    if (engine::GameObject* note = world.find("/Canvas/TextNote")) {
      if (auto* destroy = note->getComponent<DestroyScript>())
        destroy->coroutineDelayDestroy(kNoteLife);
    }
  });
}

}  // namespace

void registerLifetimeExamples(engine::World& world) {
  world.resources().registerTemplate(kStarTemplate, buildStar);
  world.scenes().add("ExampleLifetime", buildLifetime);
}

}  // namespace app::examples
