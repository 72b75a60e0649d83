// Engine-side scene utilities: scene loading, scene-level lookups, delayed actions, copy
// numbers in names, rotation read-back, colours, device and platform checks, and
// screen-to-world conversion at a target's depth.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "toolkit/lookup/CRectTransformUtil.h"
#include "toolkit/lookup/UApp.h"
#include "toolkit/lookup/UColorUtil.h"
#include "toolkit/lookup/UCoroutineUtil.h"
#include "toolkit/lookup/UGameObjectUtil.h"
#include "toolkit/lookup/UPlatformUtil.h"
#include "toolkit/lookup/UPointConvertUtil.h"
#include "toolkit/lookup/USceneManagerUtil.h"
#include "toolkit/lookup/USceneUtil.h"
#include "toolkit/lookup/UTransfomUtil.h"
#include "toolkit/support/UiFixture.h"

using namespace Assets::Scripts::UUtility;
using engine::GameObject;
using toolkit::test::UiWorld;

namespace {

// An empty pair of classes that lets the tests tell a component of exactly the asked class from
// one of a class derived from it.
class Base : public engine::Behaviour {};
class Derived : public Base {};

TEST(SceneUtil, LoadSceneReplacesTheSceneAtTheEndOfTheFrame) {
  UiWorld ui;
  // Registering a scene stores its builder under a name; the objects are created when the scene is
  // loaded.
  ui.world.scenes().add("SceneA",
                        [](engine::World& w) { w.createObject("RootA").addComponent<Base>(); });
  ui.world.scenes().add("SceneB", [](engine::World& w) {
    w.createObject("RootB").addComponent<Base>();
    w.createObject("RootB2").addComponent<Derived>();
  });
  // loadScene only places a request. The frame that follows carries it out, so a lookup right
  // after the call would still see the old scene.
  USceneUtil::loadScene("SceneA");
  ui.frames(1);
  ASSERT_NE(USceneUtil::getRootGameObjectFromScene("SceneA", "RootA"), nullptr);
  EXPECT_EQ(USceneUtil::getRootComponentFromSceneDerived<Base>("SceneA"), nullptr)
      << "an element of exactly the asked class does not count";

  USceneUtil::loadScene("SceneB");
  EXPECT_NE(ui.world.find("RootA"), nullptr) << "nothing changes before the frame ends";
  ui.frames(1);
  EXPECT_EQ(ui.world.find("RootA"), nullptr);
  EXPECT_EQ(USceneUtil::getRootGameObjectFromScene("SceneA", "RootB"), nullptr) << "SceneA is gone";
  EXPECT_NE(USceneUtil::getRootComponentFromScene<Base>("SceneB", "RootB"), nullptr);
  // RootB also carries a Base but is passed over, because the Derived lookup wants a strict
  // subclass. RootB2 is the one that qualifies.
  EXPECT_EQ(USceneUtil::getRootComponentFromSceneDerived<Base>("SceneB"),
            ui.world.find("RootB2")->getComponent<Derived>());
  EXPECT_EQ(USceneUtil::getRootGameObjectFromScene("", "RootB"), nullptr)
      << "a scene without a name";

  engine::LogCapture log;
  // An unknown name is reported when the frame handles the request, and the current scene stays
  // loaded instead of being torn down first.
  USceneUtil::loadScene("NoSuchScene");
  ui.frames(1);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "NoSuchScene"));
  EXPECT_NE(ui.world.find("RootB"), nullptr);
}

TEST(SceneUtil, SceneManagerKeepsTheLastLoadedSceneActiveAndTakingThePointer) {
  UiWorld ui;
  USceneManagerUtil::activeLastScene();
  EXPECT_EQ(ui.world.activeSceneName(), "") << "no scene loaded yet";
  GameObject& kept = ui.add("Canvas", nullptr);
  auto& keptRaycaster = kept.addComponent<engine::ui::GraphicRaycaster>();
  // Moves the object out of the replaceable scene, so it survives loadScene and is not listed in
  // loadedScenes().
  ui.world.dontDestroyOnLoad(kept);
  ui.world.scenes().add("SceneA", [](engine::World& w) {
    w.createObject("Canvas").addComponent<engine::ui::GraphicRaycaster>();
  });
  USceneUtil::loadScene("SceneA");
  ui.frames(1);
  ASSERT_EQ(ui.world.loadedScenes(), std::vector<std::string>{"SceneA"})
      << "the kept objects are no loaded scene";

  // SceneA is the one loaded scene and therefore also the last, so no raycaster is switched off.
  // The kept one stays enabled because it belongs to no loaded scene.
  USceneManagerUtil::raycasterDisableAll_ExceptLastScene();
  USceneManagerUtil::activeLastScene();
  // There are now two top-level objects named "Canvas". The lookup is limited to SceneA and so
  // returns the raycaster made by its builder, not the kept one.
  auto* sceneRaycaster =
      USceneUtil::getRootComponentFromScene<engine::ui::GraphicRaycaster>("SceneA", "Canvas");
  ASSERT_NE(sceneRaycaster, nullptr);
  EXPECT_TRUE(sceneRaycaster->enabled()) << "the last scene keeps the pointer";
  EXPECT_TRUE(keptRaycaster.enabled());
  EXPECT_EQ(ui.world.activeSceneName(), "SceneA");
  // A refused call must leave the active scene as it was.
  EXPECT_FALSE(ui.world.setActiveScene("SceneB")) << "only a loaded scene can be active";
  EXPECT_EQ(ui.world.activeSceneName(), "SceneA");
}

// The delay is counted in game time at 30 frames a second: after 14 frames 0.467 s have passed,
// after 16 frames 0.533 s. Checking on both sides of 0.5 s avoids depending on rounding at frame
// 15.
TEST(SceneUtil, DelayedActionRunsOnceAfterGameTimeUnlessItsObjectGoesInactive) {
  UiWorld ui;
  auto& kept = ui.add("Kept", nullptr).addComponent<Base>();
  auto& dropped = ui.add("Dropped", nullptr).addComponent<Base>();
  int keptRuns = 0, droppedRuns = 0;
  kept.startCoroutine(UCoroutineUtil::delayRun(0.5f, [&] { ++keptRuns; }));
  dropped.startCoroutine(UCoroutineUtil::delayRun(0.5f, [&] { ++droppedRuns; }));
  ui.frames(14);  // 0.467 s
  EXPECT_EQ(keptRuns, 0);
  // Going inactive drops the pending action for good. Switching the object on again later does not
  // resume it, even after another full second.
  dropped.gameObject().setActive(false);
  ui.frames(2);
  EXPECT_EQ(keptRuns, 1);
  ui.frames(30);
  EXPECT_EQ(keptRuns, 1);
  dropped.gameObject().setActive(true);
  ui.frames(30);
  EXPECT_EQ(droppedRuns, 0);
}

TEST(SceneUtil, IndexParsedFromCopyName) {
  struct Case {
    const char* name;
    int index;
    bool error;
  } cases[] = {{"Thumb (3)", 3, false}, {"Thumb(12)", 12, false}, {"Piece ( 7 )", 7, false},
               {"", -1, false},         {"Thumb (a)", 0, true},   {"A (1) (2)", 0, true}};
  for (const Case& c : cases) {
    // The capture must be closed by GetCapturedStderr in the same pass, because GoogleTest allows
    // one stderr capture at a time.
    testing::internal::CaptureStderr();
    EXPECT_EQ(UGameObjectUtil::getIndexParseName(c.name), c.index) << c.name;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("[Error]") != std::string::npos, c.error) << c.name << ": " << err;
  }
}

TEST(SceneUtil, RotationReadBackIsNormalised) {
  UiWorld ui;
  engine::Transform& t = ui.add("Spinner", nullptr).transform();
  // Angles are brought into the range from 0 up to but not including 360: 725 - 720 = 5 and -90 +
  // 360 = 270. The last pair is the awkward one: -1e-7 + 360 rounds to exactly 360 in float, which
  // has to be read back as 0.
  const std::pair<float, float> cases[] = {{0, 0},   {90, 90}, {-90, 270},
                                           {360, 0}, {725, 5}, {-1e-7f, 0}};
  for (auto [set, read] : cases) {
    UTransfomUtil::setRotaion(t, set);
    EXPECT_NEAR(UTransfomUtil::getRotaion(t), read, 1e-4) << set;
    EXPECT_LT(UTransfomUtil::getRotaion(t), 360.0f);
  }
  // The scale goes to x and y while z becomes 1.
  UTransfomUtil::setScale(t, 2.0f);
  EXPECT_EQ(t.localScale(), (engine::Vec3{2, 2, 1}));
  t.setLocalPosition({1, 2, 3});
  // The version with two coordinates sets z to 0; it does not keep the earlier 3.
  UTransfomUtil::setLocalPosition(t, 5, 6);
  EXPECT_EQ(t.localPosition(), (engine::Vec3{5, 6, 0}));
}

TEST(SceneUtil, ColourChangesTouchOnlyTheirChannels) {
  UiWorld ui;
  auto& image = ui.add("Image", nullptr).addComponent<engine::ui::Image>();
  image.setColor({0.1f, 0.2f, 0.3f, 0.4f});
  // Alpha is set first, so the grey written next would reveal a setter that overwrites it. One
  // value fills red, green and blue alike.
  UColorUtil::setAlpha(&image, 0.9f);
  UColorUtil::setColor(&image, 0.5f);
  const engine::Color c = image.color();
  EXPECT_FLOAT_EQ(c.r, 0.5f);
  EXPECT_FLOAT_EQ(c.b, 0.5f);
  EXPECT_FLOAT_EQ(c.a, 0.9f);
  auto& sprite = ui.add("Sprite", nullptr).addComponent<engine::SpriteRenderer>();
  UColorUtil::setAlpha(&sprite, 0.25f);
  UColorUtil::setColor(&sprite, 1, 0, 0);
  EXPECT_FLOAT_EQ(sprite.color().g, 0.0f);
  EXPECT_FLOAT_EQ(sprite.color().a, 0.25f);
  // The cast is needed to choose between the overloads for UI graphics and sprites.
  UColorUtil::setAlpha(static_cast<engine::ui::Graphic*>(nullptr), 1.0f);  // ignored, no crash

  // With the seed set again, the generator repeats the same sequence. The three comparisons below
  // each draw the next number, so they must stay in the order red, green, blue; alpha is fixed at
  // 1 and takes no draw.
  Assets::Scripts::CUtility::CRandomUtil::setSeed(7);
  const engine::Color random = UColorUtil::getRandomColor();
  Assets::Scripts::CUtility::CRandomUtil::setSeed(7);
  EXPECT_FLOAT_EQ(random.r, Assets::Scripts::CUtility::CRandomUtil::getFloat(0, 1))
      << "red is drawn first";
  EXPECT_FLOAT_EQ(random.g, Assets::Scripts::CUtility::CRandomUtil::getFloat(0, 1));
  EXPECT_FLOAT_EQ(random.b, Assets::Scripts::CUtility::CRandomUtil::getFloat(0, 1));
  EXPECT_FLOAT_EQ(random.a, 1.0f);
}

// The diagonal in pixels divided by the dpi gives inches: 2048 x 1536 is 2560 px, at 264 dpi about
// 9.7, a tablet; 1920 x 1080 at 480 dpi is about 4.6, not one. The last two cases pin the limit:
// exactly 8.0 inches counts, 7.99 does not.
TEST(SceneUtil, TabletByScreenDiagonal) {
  struct Case {
    int w, h;
    float dpi;
    bool tablet;
  } cases[] = {
      {2048, 1536, 264, true}, {1920, 1080, 480, false}, {800, 0, 100, true}, {799, 1, 100, false}};
  for (const Case& c : cases) {
    // Each case gets its own world, so size and dpi do not carry over.
    UiWorld ui;
    ui.world.screen().setSize(c.w, c.h);
    ui.world.screen().setDpi(c.dpi);
    EXPECT_EQ(UApp::checkIsTabletDevice(), c.tablet) << c.w << "x" << c.h;
  }
}

TEST(SceneUtil, PlatformChecksAndQuit) {
  UiWorld ui;
  engine::Platform& platform = ui.world.platform();
  platform.setKind(engine::PlatformKind::Android);
  EXPECT_TRUE(UApp::checkIsAndroidOrIOS());
  EXPECT_FALSE(UPlatformUtil::checkIsEditorOrPC());
  platform.setKind(engine::PlatformKind::LinuxPlayer);
  EXPECT_FALSE(UApp::checkIsAndroidOrIOS());
  EXPECT_TRUE(UApp::checkIsPcOrEditor());
  // The override makes the answer independent of the network of the machine running the tests.
  platform.setReachabilityOverride(engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(UPlatformUtil::checkIsHaveInternet());
  platform.setReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(UPlatformUtil::checkIsHaveInternet());
  EXPECT_FALSE(ui.world.quitRequested());
  // Quitting sets a request flag in the world and returns, which is why the test can go on and
  // read it.
  UApp::quitGame();
  EXPECT_TRUE(ui.world.quitRequested());
}

TEST(SceneUtil, PointerInLocalRectangleCoordinates) {
  UiWorld ui;
  GameObject& piece = ui.add("Piece", &ui.canvas());
  // The canvas centre is at screen (240, 400), so the offset (-40, 100) puts the piece at (200,
  // 500).
  piece.transform().setLocalPosition({-40, 100, 0});  // centre at screen (200, 500)
  // Pointer events count y from the top: 800 - 290 = 510 in screen coordinates that point up. The
  // frame after it is needed for the event to be taken in.
  ui.world.pushInput(
      engine::PointerEvent{engine::PointerPhase::Move, 230, 290});  // screen (230, 510), y up
  ui.frames(1);
  // With false the result is relative to the piece: (230 - 200, 510 - 500) = (30, 10).
  const engine::Vec2 local =
      CRectTransformUtil::getLocalPointFromScreenPoint(&piece, {0, 0}, false);
  EXPECT_NEAR(local.x, 30.0f, 1e-3);
  EXPECT_NEAR(local.y, 10.0f, 1e-3);
  // With true the piece's own local position is added: (30 - 40, 10 + 100) = (-10, 110), which is
  // the pointer seen from the canvas centre.
  const engine::Vec2 offset =
      CRectTransformUtil::getLocalPointFromScreenPoint(&piece, {0, 0}, true);
  EXPECT_NEAR(offset.x, -10.0f, 1e-3);
  EXPECT_NEAR(offset.y, 110.0f, 1e-3);
}

TEST(SceneUtil, ScreenToWorldAtTargetDepth) {
  UiWorld ui;
  GameObject& cameraObject = ui.add("Main Camera", nullptr);
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setLocalPosition({1, 2, -10});
  auto& camera = cameraObject.addComponent<engine::Camera>();
  // The orthographic size is half the visible height, so 4 means 8 units.
  camera.setOrthographicSize(4.0f);  // 800 px / 8 units: 100 px per unit
  GameObject& target = ui.add("Target", nullptr);
  target.transform().setLocalPosition({7, 7, 5});

  // The point lies 100 px right of and above the centre (240, 400), one unit each way from the
  // camera at (1, 2). The depth is 5 - (-10) = 15, and -10 + 15 gives z = 5 again.
  const engine::Vec3 p = UPointConvertUtil::ScreenToWorldPoint({340, 500, 0}, target.transform());
  EXPECT_NEAR(p.x, 1 + 1.0f, 1e-4);  // 100 px right of the centre
  EXPECT_NEAR(p.y, 2 + 1.0f, 1e-4);
  EXPECT_NEAR(p.z, 5.0f, 1e-4) << "the depth is the target's distance along the forward axis";

  // The target is 20 units behind the camera. The distance is used without its sign, so the point
  // lands 20 units in front: -10 + 20 = 10.
  target.transform().setLocalPosition({0, 0, -30});  // behind the camera: depth stays positive
  EXPECT_NEAR(UPointConvertUtil::ScreenToWorldPoint({240, 400, 0}, target.transform()).z, 10.0f,
              1e-4);
  // Here the depth is the z of the given point instead of a target's distance: -10 + 3 = -7.
  EXPECT_NEAR(USceneUtil::ScreenToWorldPoint({240, 400, 3}).z, -7.0f, 1e-4);
}

}  // namespace
