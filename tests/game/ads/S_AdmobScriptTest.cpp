// The banner singleton on the advertising stand-in: nothing before two seconds, then one
// hidden banner; the unit chosen by platform and test switches; one object and one banner
// when the carrying scene is loaded again.
#include "game/ads/S_AdmobScript.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/world/World.h"

namespace Assets::Scripts::AView {
namespace {

// Loads scenes that carry the banner singleton and follows the banner it requests through the
// world's ads service. Time passes only through frames, so the two-second delay before the request
// can be approached and crossed exactly. The first test goes through that delay and a scene
// reload; the second calls requestBanner directly to compare unit choices; the third wakes a
// prepared object to see how the device ID sets a switch.
constexpr float kFrame = 1.0f / 30.0f;

class Admob : public ::testing::Test {
 protected:
  Admob() {
    world.scenes().add("SceneMenu", [](engine::World& w) {
      w.createObject("S_Admob").addComponent<S_AdmobScript>();
    });
    world.scenes().add("SceneGame", [](engine::World& w) { w.createObject("Canvas"); });
  }
  void seconds(float s) {
    // Adding 0.5 rounds to the nearest frame. A quotient such as 1.5 / kFrame may land just under
    // 45, and plain truncation would then lose a frame.
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) world.frame(kFrame);
  }
  engine::World world;
};

TEST_F(Admob, RequestsOneHiddenBannerTwoSecondsAfterStart) {
  world.loadScene("SceneMenu");
  seconds(1.5f);
  S_AdmobScript* admob = S_AdmobScript::getInstance();
  ASSERT_NE(admob, nullptr);
  EXPECT_TRUE(world.ads().initialized());
  admob->showBanner();  // a puzzle opened early finds no banner
  EXPECT_EQ(world.ads().banner(), nullptr);
  // Brings the total to 2.5 s, past the two-second delay.
  seconds(1.0f);
  engine::BannerView* banner = world.ads().banner();
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(banner->isShown());
  EXPECT_EQ(banner->loadRequests(), 1);
  EXPECT_EQ(banner->unitId(), S_AdmobScript::kUnexpectedPlatformUnit);
  EXPECT_EQ(banner->position(), engine::AdPosition::Bottom);
  EXPECT_EQ(banner->size(), engine::AdSize::anchoredAdaptivePortrait(world.screen().width()));
  admob->showBanner();
  EXPECT_TRUE(banner->isShown());
  admob->hideBanner();
  EXPECT_FALSE(banner->isShown());

  world.loadScene("SceneGame");
  seconds(0.5f);
  world.loadScene("SceneMenu");
  // Longer than the delay, so a second copy of the singleton that stayed alive would have
  // requested its own banner by now.
  seconds(3.0f);
  EXPECT_EQ(S_AdmobScript::getInstance(), admob);
  EXPECT_EQ(world.ads().bannersCreated(), 1) << "requested once per run";
}

TEST_F(Admob, UnitFollowsPlatformAndTestSwitches) {
  struct Case {
    engine::PlatformKind kind;
    bool testAndroid, testIos;
    std::string expected;
  };
  world.loadScene("SceneMenu");
  // One frame performs the load and creates the instance. The delayed request is still far off, so
  // the banners below come from the direct calls.
  world.frame(kFrame);
  S_AdmobScript& admob = *S_AdmobScript::getInstance();
  // With both switches off the platform decides. A test switch overrides it even on Linux, and the
  // iOS switch wins when both are on.
  const Case cases[] = {
      {engine::PlatformKind::Android, false, false, admob.PAdmobBannerID_Android},
      {engine::PlatformKind::IPhonePlayer, false, false, admob.PAdmobBannerID_IOS},
      {engine::PlatformKind::LinuxPlayer, false, false, "unexpected_platform"},
      {engine::PlatformKind::Android, true, false, admob.mTestAndroidBannerAd},
      {engine::PlatformKind::LinuxPlayer, true, false, admob.mTestAndroidBannerAd},
      {engine::PlatformKind::Android, true, true, admob.mTestIOS_BannerAd},
      {engine::PlatformKind::LinuxPlayer, false, true, admob.mTestIOS_BannerAd},
  };
  for (const Case& c : cases) {
    world.platform().setKind(c.kind);
    admob.mIsUseTestAndroidAd = c.testAndroid;
    admob.mIsUseTestISO_Ad = c.testIos;
    // Called anew for each case, since the unit is chosen when the banner is requested; banner()
    // then gives the latest one.
    admob.requestBanner();
    EXPECT_EQ(world.ads().banner()->unitId(), c.expected) << engine::platformKindName(c.kind);
  }
}

TEST_F(Admob, OnlyTheRegisteredIosDeviceTurnsOnTestAds) {
  for (bool registered : {false, true}) {
    // Each pass has its own world, destroyed before the next pass begins.
    engine::World w;
    w.platform().setKind(engine::PlatformKind::IPhonePlayer);
    const std::string device = w.platform().deviceUniqueIdentifier();
    S_AdmobScript* admob = nullptr;
    w.build([&] {
      engine::GameObject& object = w.createObject("S_Admob");
      // Inactive while it is being prepared, so the component does not wake before its device ID
      // is in place.
      object.setActive(false);
      admob = &object.addComponent<S_AdmobScript>();
      admob->PIOS_TestDeviceID = registered ? device : "00000000-0000-4000-8000-000000000000";
    });
    admob->gameObject().setActive(true);
    // Checked without running a frame: the switch is decided during activation, by comparing the
    // stored ID with the device's own.
    EXPECT_EQ(admob->mIsUseTestISO_Ad, registered);
  }
}

}  // namespace
}  // namespace Assets::Scripts::AView
