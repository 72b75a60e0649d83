// The draw list built from a canvas: design pixels with y down, group alphas multiplied,
// sprite source rectangles flipped to a top-left origin, canvas scaling.
#include "engine/render/FrameBuilder.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/Probe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Each test builds a small scene in its own world, runs a frame and compares the draw list with
// positions worked out by hand. Boxes are placed by their centre, relative to the canvas centre
// and with y up, while the list holds top-left corners with y down. An image with a sprite becomes
// a DrawSprite, one without becomes a DrawRect, and a text becomes a DrawText. Reading an item
// with std::get also checks its kind, since it throws on any other.
std::shared_ptr<Texture> texture(int w, int h) {
  auto image = std::make_shared<Texture>();
  image->width = w;
  image->height = h;
  image->rgba.assign(static_cast<std::size_t>(w) * h * 4, 255);
  image->id = Resources::nextImageId();
  return image;
}

TEST(FrameBuilder, ImagesAndTextsLandInDesignPixelsInTreeOrder) {
  World world;
  GameObject& canvas = test::makeCanvas(world);
  // A 160 x 213 piece whose centre is at canvas-local (-160, 212): design (80, 188).
  GameObject& piece = test::makeBox(canvas, "Piece", -160, 212, 160, 213);
  // The sprite rectangle counts y from the bottom of the texture, so it covers rows 426 to 639 of
  // 640.
  auto sprite = Sprite::create(texture(480, 640), {0, 426, 160, 213}, {0, 0});
  piece.addComponent<ui::Image>(sprite);
  GameObject& label = test::makeBox(canvas, "Label", 0, -300, 200, 50);
  auto& text = label.addComponent<ui::Text>("<b>3</b>/12", 30);
  text.setColor({1, 0, 0, 1});

  const DrawList& list = world.frame(test::kFrame);
  ASSERT_EQ(list.items.size(), 2u);
  const auto& s = std::get<DrawSprite>(list.items[0]);
  // The centre is at 240 - 160 = 80, and half the width of 160 brings the left edge to 0.
  EXPECT_FLOAT_EQ(s.dest.x, 0.0f);
  EXPECT_NEAR(s.dest.y, 400.0f - 212.0f - 106.5f, 1e-3);
  EXPECT_FLOAT_EQ(s.dest.w, 160.0f);
  // Flipping the origin gives 640 - 426 - 213 = 1.
  EXPECT_FLOAT_EQ(s.source.y, 1.0f) << "the top strip of a 640-pixel picture, from y 426 up";
  const auto& t = std::get<DrawText>(list.items[1]);
  EXPECT_EQ(t.utf8, "3/12") << "markup is not drawn";
  // The label's centre lies 300 below the middle, at 700, and half its height of 50 puts the top
  // at 675.
  EXPECT_FLOAT_EQ(t.box.y, 400.0f + 300.0f - 25.0f);
  EXPECT_FLOAT_EQ(t.fontSize, 30.0f);
  EXPECT_FLOAT_EQ(t.color.r, 1.0f);
}

TEST(FrameBuilder, GroupAlphaMultipliesAndInactiveOrTransparentIsSkipped) {
  World world;
  GameObject& canvas = test::makeCanvas(world);
  GameObject& group = test::makeBox(canvas, "GroupBack", 0, 0, 300, 100);
  group.addComponent<ui::CanvasGroup>().setAlpha(0.5f);
  auto& img = group.addComponent<ui::Image>();
  img.setColor({1, 1, 1, 0.8f});
  test::makeBox(group, "TextToast", 0, 0, 300, 100).addComponent<ui::Text>("Excellent");
  GameObject& hidden = test::makeBox(canvas, "Hidden", 0, 0, 10, 10);
  hidden.addComponent<ui::Image>();
  // Were inactive objects drawn, the list below would hold three items.
  hidden.setActive(false);

  const DrawList& list = world.frame(test::kFrame);
  ASSERT_EQ(list.items.size(), 2u);
  // The group's alpha also applies to the image on the same object: 0.8 * 0.5 = 0.4. The child
  // text starts at 1 and so ends at 0.5.
  EXPECT_FLOAT_EQ(std::get<DrawRect>(list.items[0]).color.a, 0.4f);
  EXPECT_FLOAT_EQ(std::get<DrawText>(list.items[1]).color.a, 0.5f);
  // Zero on the group is enough to drop both its own image and the child's text.
  group.getComponent<ui::CanvasGroup>()->setAlpha(0.0f);
  EXPECT_TRUE(world.frame(test::kFrame).items.empty());
}

TEST(FrameBuilder, RotationAndScaleCarryIntoTheDestination) {
  World world;
  GameObject& canvas = test::makeCanvas(world);
  GameObject& o = test::makeBox(canvas, "Spin", 0, 0, 100, 50);
  o.transform().setLocalRotation(90.0f);  // counter-clockwise in world space
  o.transform().setLocalScale({2, 2, 1});
  o.addComponent<ui::Image>();
  const auto& r = std::get<DrawRect>(world.frame(test::kFrame).items.at(0));
  EXPECT_NEAR(r.rotationDegrees, -90.0f, 1e-3) << "clockwise on screen";
  // The destination is the scaled box before rotation, 100 * 2 wide, and the angle is carried
  // separately. The centre therefore stays at the screen centre.
  EXPECT_NEAR(r.dest.w, 200.0f, 1e-3);
  EXPECT_NEAR(r.dest.x + r.dest.w / 2, 240.0f, 1e-3);
  EXPECT_NEAR(r.dest.y + r.dest.h / 2, 400.0f, 1e-3);
}

TEST(FrameBuilder, ScalerMapsTheReferenceLayoutOntoOtherScreens) {
  WorldConfig config;
  config.screenWidth = 960;
  config.screenHeight = 1600;
  World world(config);
  GameObject& canvas = test::makeCanvas(world);
  canvas.addComponent<ui::CanvasScaler>();
  // Half the box is 50, so its left edge is at -190 - 50 = -240 and its top at 350 + 50 = 400,
  // exactly the top-left corner of a 480 x 800 layout.
  test::makeBox(canvas, "Corner", -190, 350, 100, 100).addComponent<ui::Image>();
  world.frame(test::kFrame);
  // The canvas is measured after a frame has run: 960 screen pixels at a scale of 2 leave 480
  // layout units.
  EXPECT_FLOAT_EQ(canvas.transform().size().x, 480.0f);
  const auto& r = std::get<DrawRect>(world.frame(test::kFrame).items.at(0));
  EXPECT_NEAR(r.dest.x, 0.0f, 1e-3);
  EXPECT_NEAR(r.dest.y, 0.0f, 1e-3);
  // Destinations are in real screen pixels, so the 100-unit box is 200 wide.
  EXPECT_NEAR(r.dest.w, 200.0f, 1e-3);
}

TEST(FrameBuilder, ViewportBarsCoverTheWorldOutsideTheCameraView) {
  World world;
  GameObject& eye = world.createObject("Main Camera");
  eye.setTag("MainCamera");
  auto& camera = eye.addComponent<Camera>();
  camera.setBackgroundColor({0.1f, 0.2f, 0.3f, 1.0f});
  world.createObject("Back").addComponent<SpriteRenderer>().setSprite(Sprite::whole(texture(2000, 2000)));
  ASSERT_EQ(world.frame(test::kFrame).items.size(), 1u) << "a full viewport draws no bars";

  camera.setViewport({0.0f, 0.05f, 1.0f, 0.9f});  // letterbox: 40 px bars at top and bottom
  const DrawList& list = world.frame(test::kFrame);
  ASSERT_EQ(list.items.size(), 3u);
  // The bars follow the sprite in the list, so they paint over whatever part of it reaches outside
  // the view.
  const auto& top = std::get<DrawRect>(list.items[1]);
  const auto& bottom = std::get<DrawRect>(list.items[2]);
  EXPECT_NEAR(top.dest.y, 0.0f, 1e-3);
  EXPECT_NEAR(top.dest.h, 40.0f, 1e-3);
  EXPECT_NEAR(top.dest.w, 480.0f, 1e-3);
  // The lower 0.05 of 800 pixels is the bottom bar, which starts at 800 - 40.
  EXPECT_NEAR(bottom.dest.y, 760.0f, 1e-3);
  EXPECT_NEAR(bottom.dest.h, 40.0f, 1e-3);
  EXPECT_FLOAT_EQ(bottom.color.b, 0.3f) << "bars have the clear colour";

  camera.setViewport({0.25f, 0.0f, 0.5f, 1.0f});  // pillarbox
  const DrawList& pillars = world.frame(test::kFrame);
  ASSERT_EQ(pillars.items.size(), 3u);
  // The left bar is 0.25 * 480 = 120 wide, and the right one starts where the view ends, at 0.75 *
  // 480 = 360.
  EXPECT_NEAR(std::get<DrawRect>(pillars.items[1]).dest.w, 120.0f, 1e-3);
  EXPECT_NEAR(std::get<DrawRect>(pillars.items[2]).dest.x, 360.0f, 1e-3);
}

}  // namespace
}  // namespace engine
