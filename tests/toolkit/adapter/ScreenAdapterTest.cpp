// Screen adapters on screens of several shapes: the main camera's viewport and
// orthographic size, the canvas scaler's match and the canvas size, re-applied within a
// frame when the aspect changes; and the drawing-order behaviours.
#include <gtest/gtest.h>

#include <functional>

#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "toolkit/adapter/MAllChildRendererOrderScript.h"
#include "toolkit/adapter/MCamera16x9Script.h"
#include "toolkit/adapter/MCamera540x864Script.h"
#include "toolkit/adapter/MCamera800x480Script.h"
#include "toolkit/adapter/MCamera864x540Script.h"
#include "toolkit/adapter/MCanvas16x9Script.h"
#include "toolkit/adapter/MCanvas540x864Script.h"
#include "toolkit/adapter/MCanvas864x540Script.h"
#include "toolkit/adapter/MCanvasAspectLandscapeScript.h"
#include "toolkit/adapter/MCanvasOld480x800Script.h"
#include "toolkit/adapter/MCanvasOld800x480Script.h"
#include "toolkit/adapter/MCarCamera540x864Script.h"
#include "toolkit/adapter/MCarCanvas540x864Script.h"
#include "toolkit/adapter/MMeshRendererOrderScript.h"
#include "toolkit/support/UiFixture.h"

using namespace Assets::Scripts::UUtility;
using engine::RectF;

namespace {

// A main camera and a canvas with a scaler; the adapter goes on the canvas object.
struct AdapterScene {
  // The screen gets its size before the objects exist, so an adapter never sees another shape in
  // its first frame.
  AdapterScene(int w, int h) {
    ui.world.screen().setSize(w, h);
    engine::GameObject& cameraObject = ui.add("Main Camera", nullptr);
    // The adapters sit on the canvas and are not handed the camera; the tag marks this one as the
    // main camera.
    cameraObject.setTag("MainCamera");
    camera = &cameraObject.addComponent<engine::Camera>();
    canvas = &ui.add("Canvas", nullptr);
    scaler = &canvas->addComponent<engine::ui::CanvasScaler>();
    // Neither 0 nor 1, the two values the adapters are expected to set, so an adapter that does
    // nothing fails the test.
    scaler->setMatchWidthOrHeight(0.5f);
  }
  template <class Adapter>
  Adapter& attach() {
    auto& adapter = canvas->addComponent<Adapter>();
    // The adapter does its work in a frame, not when it is added, so a result can be read only
    // after this.
    ui.frames(1);
    return adapter;
  }

  // Owns the world and its objects. The pointers below only refer to them and are valid as long as
  // the scene is.
  toolkit::test::UiWorld ui;
  engine::Camera* camera;
  engine::GameObject* canvas;
  engine::ui::CanvasScaler* scaler;
};

// Compares with a small tolerance, because the expected fractions are rounded to six digits.
void expectRect(RectF got, RectF want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
  EXPECT_NEAR(got.w, want.w, 1e-4) << what;
  EXPECT_NEAR(got.h, want.h, 1e-4) << what;
}

TEST(ScreenAdapter, CameraViewports) {
  const RectF full{0, 0, 1, 1};
  // The viewport is the largest centred part of the screen with the design's shape. For 540x864
  // the design aspect is 0.625. A 1080x1920 screen has 0.5625, so the height shrinks to 0.5625 /
  // 0.625 = 0.9 with 0.05 left at each end. A 1536x2048 screen has 0.75, so the width shrinks to
  // 0.625 / 0.75 = 0.8333. A screen of the design's own aspect is filled.
  struct Case {
    const char* adapter;
    int w, h;
    RectF viewport;
    std::function<void(AdapterScene&)> attach;
  } cases[] = {
      {"540x864 tall",
       1080,
       1920,
       {0, 0.05f, 1, 0.9f},
       [](AdapterScene& s) { s.attach<MCamera540x864Script>(); }},
      {"540x864 wide",
       1536,
       2048,
       {0.083333f, 0, 0.833333f, 1},
       [](AdapterScene& s) { s.attach<MCamera540x864Script>(); }},
      {"540x864 design", 1000, 1600, full,
       [](AdapterScene& s) { s.attach<MCamera540x864Script>(); }},
      {"864x540 wide",
       1920,
       1080,
       {0.05f, 0, 0.9f, 1},
       [](AdapterScene& s) { s.attach<MCamera864x540Script>(); }},
      {"864x540 design", 1280, 800, full,
       [](AdapterScene& s) { s.attach<MCamera864x540Script>(); }},
      {"864x540 4:3",
       1024,
       768,
       {0, 0.083333f, 1, 0.833333f},
       [](AdapterScene& s) { s.attach<MCamera864x540Script>(); }},
      {"800x480 design", 800, 480, full, [](AdapterScene& s) { s.attach<MCamera800x480Script>(); }},
      {"800x480 wide",
       1920,
       1080,
       {0.03125f, 0, 0.9375f, 1},
       [](AdapterScene& s) { s.attach<MCamera800x480Script>(); }},
      {"800x480 4:3",
       1024,
       768,
       {0, 0.1f, 1, 0.8f},
       [](AdapterScene& s) { s.attach<MCamera800x480Script>(); }},
  };
  for (const Case& c : cases) {
    // Each case gets a new scene, so no viewport is carried over from the adapter before.
    AdapterScene scene(c.w, c.h);
    c.attach(scene);
    expectRect(scene.camera->viewport(), c.viewport, c.adapter);
  }
}

TEST(ScreenAdapter, ScalerMatches) {
  // The first two cases enclose the landscape adapter's limit: 1777 / 1000 = 1.777 still gives 1,
  // and 1.7769, just below, gives 0. At exactly the design aspect the adapters differ: the 864x540
  // and old 480x800 ones give 0, the old 800x480 one gives 1.
  struct Case {
    const char* adapter;
    int w, h;
    float match;
    std::function<void(AdapterScene&)> attach;
  } cases[] = {
      {"aspect landscape at 1.777", 1777, 1000, 1,
       [](AdapterScene& s) { s.attach<MCanvasAspectLandscapeScript>(); }},
      {"aspect landscape at 1.7769", 17769, 10000, 0,
       [](AdapterScene& s) { s.attach<MCanvasAspectLandscapeScript>(); }},
      {"540x864 tall", 1080, 1920, 0, [](AdapterScene& s) { s.attach<MCanvas540x864Script>(); }},
      {"540x864 wide", 1536, 2048, 1, [](AdapterScene& s) { s.attach<MCanvas540x864Script>(); }},
      {"864x540 wide", 1920, 1080, 1, [](AdapterScene& s) { s.attach<MCanvas864x540Script>(); }},
      {"864x540 design", 1280, 800, 0, [](AdapterScene& s) { s.attach<MCanvas864x540Script>(); }},
      {"old 480x800 design", 480, 800, 0,
       [](AdapterScene& s) { s.attach<MCanvasOld480x800Script>(); }},
      {"old 480x800 4:3", 768, 1024, 1,
       [](AdapterScene& s) { s.attach<MCanvasOld480x800Script>(); }},
      {"old 800x480 design", 800, 480, 1,
       [](AdapterScene& s) { s.attach<MCanvasOld800x480Script>(); }},
      {"old 800x480 4:3", 1024, 768, 0,
       [](AdapterScene& s) { s.attach<MCanvasOld800x480Script>(); }},
      {"car canvas tall", 1080, 1920, 0,
       [](AdapterScene& s) { s.attach<MCarCanvas540x864Script>(); }},
  };
  for (const Case& c : cases) {
    AdapterScene scene(c.w, c.h);
    c.attach(scene);
    EXPECT_FLOAT_EQ(scene.scaler->matchWidthOrHeight(), c.match) << c.adapter;
  }
}

TEST(ScreenAdapter, OrthographicSizesAndCanvasSize) {
  {
    AdapterScene scene(1600, 800);
    // Has to exist before attach, which runs the frame in which the message is written.
    engine::LogCapture log;
    scene.attach<MCamera16x9Script>();
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize(), 2.4f);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "change Camera orthographicSize"));
  }
  {
    AdapterScene scene(1080, 1920);
    engine::LogCapture log;
    scene.attach<MCarCamera540x864Script>();
    // The size grows with the screen's height over width, compared with the design's 864 / 540 =
    // 1.6: 20 * 1.7778 / 1.6 = 22.22.
    EXPECT_NEAR(scene.camera->orthographicSize(), 20.0f * (1920.0f / 1080.0f) / 1.6f, 1e-4);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "adjustCamera orthographicSize:22.22"));
  }
  {
    AdapterScene scene(1536, 2048);
    scene.attach<MCarCamera540x864Script>();
    // Here height over width is 1.3333, below 1.6. The same formula would give 16.67, but the size
    // does not go under 20.
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize(), 20.0f);
  }
  {
    AdapterScene scene(1600, 800);  // a world-space "Canvas": sized by the adapter alone
    scene.attach<MCanvas16x9Script>();
    // The screen's aspect is 2, so a height of 480 goes with a width of 960.
    EXPECT_EQ(scene.canvas->transform().size(), (engine::Vec2{960.0f, 480.0f}));
  }
}

TEST(ScreenAdapter, RotationIsReappliedWithinAFrameAndTheSameAspectIsNot) {
  AdapterScene scene(1080, 1920);
  engine::LogCapture log;
  // Two adapters share the canvas object, one for the scaler and one for the camera, and both must
  // react to the turn.
  scene.attach<MCarCanvas540x864Script>();
  auto& camera = scene.canvas->addComponent<MCamera540x864Script>();
  scene.ui.frames(1);
  // The one line comes from the canvas adapter. The camera adapter has run as well and adds none.
  EXPECT_EQ(log.count(engine::LogLevel::Info), 1u);

  scene.ui.world.screen().setSize(1920, 1080);  // turned to landscape
  scene.ui.frames(1);
  EXPECT_FLOAT_EQ(scene.scaler->matchWidthOrHeight(), 1.0f);
  // The landscape screen is wider than the design, so only the width shrinks: 0.625 / 1.7778 = 540
  // / 1536, about 0.352, with the rest split evenly between left and right.
  expectRect(scene.camera->viewport(), {(1 - 540.0f / 1536) / 2, 0, 540.0f / 1536, 1}, "turned");
  EXPECT_EQ(log.count(engine::LogLevel::Info), 2u);

  // Setting the same size again, followed by several frames, would show an adapter that reacts to
  // the call or to each frame instead of to a changed aspect.
  scene.ui.world.screen().setSize(1920, 1080);
  scene.ui.frames(3);
  EXPECT_EQ(log.count(engine::LogLevel::Info), 2u) << "same aspect: no adjustment";

  // Switches off the later adjustments of the camera adapter only. Back in portrait, a new
  // adjustment would set the width to 1; the landscape value staying proves that none was made.
  camera.IsRejustedOnGUI = false;
  scene.ui.world.screen().setSize(1080, 1920);
  scene.ui.frames(1);
  EXPECT_NEAR(scene.camera->viewport().w, 540.0f / 1536, 1e-4) << "one-time adjustment only";
}

TEST(ScreenAdapter, LandscapeAdapterLogsEachChange) {
  AdapterScene scene(1920, 1080);
  auto& adapter = scene.attach<MCanvasAspectLandscapeScript>();
  // Set explicitly, because the test needs the adapter to follow a change that comes after its
  // first frame.
  adapter.IsRejustedOnGUI = true;
  // Starts after attach, so the message found below belongs to the change of size and not to the
  // first adjustment.
  engine::LogCapture log;
  scene.ui.world.screen().setSize(1024, 768);
  scene.ui.frames(1);
  // The aspect falls from 1.7778, above the 1.777 limit, to 1.3333, below it.
  EXPECT_FLOAT_EQ(scene.scaler->matchWidthOrHeight(), 0.0f);
  EXPECT_TRUE(log.contains(engine::LogLevel::Info, "ScreenAspect change"));
  EXPECT_NEAR(adapter.lastScreenAspect(), 1024.0f / 768.0f, 1e-6);
}

TEST(ScreenAdapter, DrawingOrder) {
  toolkit::test::UiWorld ui;
  engine::GameObject& text = ui.add("Text3D", nullptr);
  auto& mesh = text.addComponent<engine::MeshRenderer>();
  // A value other than 0, to tell "not applied" from "set to 0".
  mesh.setSortingOrder(3);
  auto& order = text.addComponent<MMeshRendererOrderScript>();
  ui.frames(1);
  EXPECT_EQ(mesh.sortingLayerName(), "Default") << "an empty name is not applied";
  EXPECT_EQ(mesh.sortingOrder(), 3) << "order 0 is not applied";
  // The fields are changed on a script that has already run, and one more frame is enough for them
  // to take effect.
  order.P_SortingLayerName = "Front";
  order.P_SortingOrder = 7;
  ui.frames(1);
  EXPECT_EQ(mesh.sortingLayerName(), "Front");
  EXPECT_EQ(mesh.sortingOrder(), 7);

  engine::GameObject& group = ui.add("Group", nullptr);
  auto& own = group.addComponent<engine::SpriteRenderer>();
  // Starts from a layer and an order that are both set, so that the reset to empty and 0 can be
  // seen.
  own.setSortingLayerName("Back");
  own.setSortingOrder(4);
  auto& child = ui.add("Child", &group).addComponent<engine::SpriteRenderer>();
  child.setSortingOrder(9);
  // Added with its fields untouched. Unlike the mesh script above, it writes an empty layer name
  // and order 0 too.
  group.addComponent<MAllChildRendererOrderScript>();
  ui.frames(1);
  EXPECT_EQ(own.sortingLayerName(), "");
  EXPECT_EQ(own.sortingOrder(), 0) << "set as given, even empty and 0";
  // Despite the script's name, only the renderer on its own object changes.
  EXPECT_EQ(child.sortingOrder(), 9) << "children are left alone";
}

}  // namespace
