// The banner singleton's creation rule, its start-up and the choice of the ad unit.
#include "game/ads/S_AdmobScript.h"

#include "engine/platform/Platform.h"
#include "engine/world/World.h"
#include "game/singleton/SceneSingleton.h"
#include "toolkit/log/ULog.h"
#include "toolkit/lookup/UCoroutineUtil.h"

namespace Assets::Scripts::AView {

using UUtility::ULog;

// Takes one banner from start-up to display: start() initialises advertising and, after the delay,
// a coroutine requests a banner and hides it at once, so that it stays out of sight until a show
// call. Showing and hiding do nothing before the first request, while bannerView is still null.
// onEnable() can raise the iOS test flag, which chooseBannerUnit() reads at each request.
void S_AdmobScript::awake() {
  claimSceneSingleton(mInstance, *this);
}

void S_AdmobScript::onEnable() {
  engine::Platform& platform = world().platform();
  if (platform.kind() == engine::PlatformKind::IPhonePlayer && mIsIOS_VelkoiPad6_TestAd &&
      !PIOS_TestDeviceID.empty() && platform.deviceUniqueIdentifier() == PIOS_TestDeviceID) {
    ULog::d("mIsIOS_VelkoiPad6_TestAd:true");
    // Only raised here, not lowered, so the flag stays set when the behaviour is disabled and
    // enabled again.
    mIsUseTestISO_Ad = true;
  }
}

void S_AdmobScript::start() {
  ULog::d(gameObject().name() + " Start");
  world().ads().initialize([] { ULog::d("S_AdmobScript: advertising SDK initialised"); });
  startCoroutine(UUtility::UCoroutineUtil::delayRun(kRequestDelaySeconds, [this] {
    requestBanner();
    hideBanner();
  }));
}

void S_AdmobScript::onDestroy() {
  releaseSceneSingleton(mInstance, *this);
}

// Later tests override earlier ones: the platform picks a unit, then a test switch replaces it
// whatever the platform. With both switches on, the iOS test unit wins.
std::string S_AdmobScript::chooseBannerUnit() const {
  std::string unit = kUnexpectedPlatformUnit;
  const engine::PlatformKind kind = world().platform().kind();
  if (kind == engine::PlatformKind::Android) unit = PAdmobBannerID_Android;
  if (kind == engine::PlatformKind::IPhonePlayer) unit = PAdmobBannerID_IOS;
  if (mIsUseTestAndroidAd) unit = mTestAndroidBannerAd;
  if (mIsUseTestISO_Ad) unit = mTestIOS_BannerAd;
  return unit;
}

void S_AdmobScript::requestBanner() {
  ULog::d("requestBanner");
  // The old banner must go before its pointer is overwritten below.
  if (bannerView) bannerView->destroy();
  const engine::AdSize size = engine::AdSize::anchoredAdaptivePortrait(world().screen().width());
  bannerView = &world().ads().createBanner(chooseBannerUnit(), size, engine::AdPosition::Bottom);
  bannerView->loadAd(engine::AdRequest{});
}

void S_AdmobScript::showBanner() {
  if (bannerView) bannerView->show();
}

void S_AdmobScript::showBanner_BottomLeft() {
  if (!bannerView) return;
  bannerView->setPosition(engine::AdPosition::BottomLeft);
  bannerView->show();
}

void S_AdmobScript::hideBanner() {
  if (bannerView) bannerView->hide();
}

}  // namespace Assets::Scripts::AView
