// The main camera's screen-to-world conversion and world-space drawing: sprites by pivot,
// sorting layers and orders, 3D text through its material colour.
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/support/Probe.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Each test starts with a fresh world whose camera stands at (1, 2), so on the 480 x 800 screen
// that world point falls on pixel (240, 400). The tests then either call the camera's conversions
// directly or add renderers, run a frame and read the resulting draw list from back to front. The
// expected pixels follow from the camera's position and scale, so changing either in the
// constructor changes the figures in the tests.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    GameObject& eye = world.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setLocalPosition({1.0f, 2.0f, -10.0f});
    camera = &eye.addComponent<Camera>();
    camera->setOrthographicSize(4.0f);  // 8 units over 800 pixels: 100 pixels a unit
    camera->setBackgroundColor({0.2f, 0.3f, 0.4f, 1.0f});
    texture->width = 200;
    texture->height = 100;
    texture->rgba.assign(200u * 100u * 4u, 255);
  }
  World world;
  Camera* camera;
  std::shared_ptr<Texture> texture = std::make_shared<Texture>();
};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
  EXPECT_EQ(Camera::main(world), camera);
  // The z passed in is the distance in front of the camera: -10 + 10 gives world z 0.
  const Vec3 centre = camera->screenToWorldPoint({240.0f, 400.0f, 10.0f});
  EXPECT_FLOAT_EQ(centre.x, 1.0f);
  EXPECT_FLOAT_EQ(centre.y, 2.0f);
  EXPECT_FLOAT_EQ(centre.z, 0.0f);
  // Screen y runs upward here, so (0, 0) is the lower-left corner: 240 / 100 = 2.4 units left of
  // the camera and 400 / 100 = 4 below it.
  const Vec3 corner = camera->screenToWorldPoint({0.0f, 0.0f, 10.0f});
  EXPECT_FLOAT_EQ(corner.x, 1.0f - 2.4f);
  EXPECT_FLOAT_EQ(corner.y, 2.0f - 4.0f);
  const Vec3 back = camera->worldToScreenPoint(corner);
  EXPECT_NEAR(back.x, 0.0f, 1e-4);
  EXPECT_NEAR(back.y, 0.0f, 1e-4);
  // The viewport keeps 0.9 of the height, so 720 pixels now show 8 units, which is 90 a unit.
  camera->setViewport({0.0f, 0.05f, 1.0f, 0.9f});
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 90.0f);
}

TEST_F(CameraTest, SpritesPlaceTheirPivotAndSortByLayerThenOrder) {
  world.setSortingLayers({"Back", "Default", "Front"});
  auto sprite = Sprite::create(texture, {0, 0, 200, 100}, {0.0f, 0.0f});  // 2 x 1 units
  GameObject& a = world.createObject("A");
  a.transform().setLocalPosition({1.0f, 2.0f, 0.0f});
  auto& ra = a.addComponent<SpriteRenderer>();
  ra.setSprite(sprite);
  ra.setSortingLayerName("Front");
  GameObject& b = world.createObject("B");
  auto& rb = b.addComponent<SpriteRenderer>();
  rb.setSprite(sprite);
  // The layer is compared before the order, so an order of 5 does not lift B above A on the Front
  // layer.
  rb.setSortingOrder(5);
  GameObject& c = world.createObject("C");
  auto& rc = c.addComponent<SpriteRenderer>();
  rc.setSprite(sprite);
  rc.setSortingLayerName("Back");

  const DrawList& list = world.frame(test::kFrame);
  EXPECT_FLOAT_EQ(list.clear.b, 0.4f);
  ASSERT_EQ(list.items.size(), 3u);
  const auto& first = std::get<DrawSprite>(list.items[0]);
  const auto& last = std::get<DrawSprite>(list.items[2]);
  EXPECT_NEAR(first.dest.x, 240.0f - 100.0f, 1e-3) << "C, on the back layer, at world 0,0";
  EXPECT_NEAR(last.dest.x, 240.0f, 1e-3) << "A's lower-left pivot at the screen centre";
  // Draw list y runs downward and dest holds the top-left corner, so a sprite 100 pixels high
  // standing on y 400 starts at 300.
  EXPECT_NEAR(last.dest.y, 400.0f - 100.0f, 1e-3);
  EXPECT_NEAR(last.dest.w, 200.0f, 1e-3);
}

TEST_F(CameraTest, TextMeshFadesWithItsMaterial) {
  GameObject& o = world.createObject("TextMesh");
  o.transform().setLocalPosition({1.0f, 2.0f, 0.0f});
  auto& mesh = o.addComponent<TextMesh>();
  mesh.setText("+1");
  auto& renderer = o.addComponent<MeshRenderer>();
  world.tweens().play(Tween::fadeMaterial(renderer.material(), 0.0f, 0.5f).setEase(Ease::Linear));
  const DrawList& list = world.frame(test::kFrame);
  ASSERT_EQ(list.items.size(), 1u);
  const auto& text = std::get<DrawText>(list.items[0]);
  EXPECT_EQ(text.utf8, "+1");
  // One frame of 1/30 s is 1/15 of the 0.5 s fade, and the tween has already moved when the frame
  // is drawn.
  EXPECT_NEAR(text.color.a, 1.0f - 1.0f / 15.0f, 1e-4);
  EXPECT_NEAR(text.box.x + text.box.w / 2, 240.0f, 1e-2);
  // With the first frame this makes 16/30 s, just past the end of the fade.
  for (int i = 0; i < 15; ++i) world.frame(test::kFrame);
  EXPECT_TRUE(world.drawList().items.empty()) << "fully transparent: not drawn";
}

}  // namespace
}  // namespace engine
