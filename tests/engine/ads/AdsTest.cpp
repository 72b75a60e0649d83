// The advertising stand-in keeps its state: initialisation completes on the next frame, one
// banner at a time, shown and hidden, adaptive sizes in range.
#include "engine/ads/Ads.h"

#include <gtest/gtest.h>

#include "engine/support/Probe.h"

namespace engine {
namespace {

// Drives the ad service through a World: one frame delivers the initialise callback, then two
// banners are created in turn. The first reference is not used once the second banner exists;
// later checks go through banner(), which still returns an object after destroy(). A load request
// is counted without the banner becoming loaded.
TEST(Ads, InitialiseCompletesOnTheNextFrameAndBannersReplaceEachOther) {
  World world;
  bool completed = false;
  world.ads().initialize([&] { completed = true; });
  EXPECT_FALSE(completed) << "callbacks never run inside the call";
  world.frame(test::kFrame);
  EXPECT_TRUE(completed);

  const AdSize size = AdSize::anchoredAdaptivePortrait(world.screen().width());
  BannerView& first = world.ads().createBanner("unexpected_platform", size, AdPosition::Bottom);
  first.loadAd(AdRequest{});
  EXPECT_EQ(first.loadRequests(), 1);
  EXPECT_FALSE(first.isLoaded());
  first.show();
  EXPECT_TRUE(first.isShown());
  first.hide();
  EXPECT_FALSE(first.isShown());
  world.ads().createBanner("second", size, AdPosition::Top);
  EXPECT_EQ(world.ads().bannersCreated(), 2);
  EXPECT_EQ(world.ads().banner()->unitId(), "second");
  world.ads().banner()->destroy();
  world.ads().banner()->show();
  EXPECT_FALSE(world.ads().banner()->isShown()) << "a destroyed banner stays hidden";
}

TEST(Ads, AdaptiveHeightStaysInTheBannerRange) {
  // Height follows width at 50 to 320, so 480 gives 480 * 50 / 320 = 75. At 2000 that would be
  // 312, and the cap of 90 applies.
  EXPECT_EQ(AdSize::anchoredAdaptivePortrait(320).height, 50);
  EXPECT_EQ(AdSize::anchoredAdaptivePortrait(480).height, 75);
  EXPECT_EQ(AdSize::anchoredAdaptivePortrait(2000).height, 90);
  EXPECT_EQ(AdSize::anchoredAdaptivePortrait(480).width, 480);
}

}  // namespace
}  // namespace engine
