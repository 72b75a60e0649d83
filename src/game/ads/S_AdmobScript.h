// The scene-spanning banner singleton over the engine's advertising stand-in: it initialises
// the SDK, requests one banner two seconds after it starts and hides it; the puzzle scene
// shows it while a puzzle is played. There is no ad network, so nothing is ever drawn.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ads/Ads.h"
#include "engine/core/Handle.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::AView {

class S_AdmobScript : public engine::Behaviour {
 public:
  static S_AdmobScript* getInstance() { return mInstance.get(); }

  // Destroys the banner there is and creates and loads a new one for the unit the platform
  // and the test switches choose, full width at the bottom centre.
  void requestBanner();
  void showBanner();
  void showBanner_BottomLeft();
  void hideBanner();

  // The unit requested now (see requestBanner).
  std::string chooseBannerUnit() const;
  engine::BannerView* getBanner() const { return bannerView; }

  // Scene settings: the units of each platform and the registered iOS test device.
  std::string PAdmobBannerID_Android = "pub-0000000000000000/1000000001";
  std::string PAdmobBannerID_IOS = "pub-0000000000000000/2000000001";
  std::string PIOS_TestDeviceID;

  static constexpr const char* kUnexpectedPlatformUnit = "unexpected_platform";
  static constexpr float kRequestDelaySeconds = 2.0f;

 protected:
  void awake() override;
  void onEnable() override;
  void start() override;
  void onDestroy() override;

 private:
  engine::BannerView* bannerView = nullptr;  // owned by the advertising stand-in
  static inline engine::Handle<S_AdmobScript> mInstance;

 public:
  bool mIsUseTestAndroidAd = false;
  bool mIsUseTestISO_Ad = false;
  std::string mTestAndroidBannerAd = "pub-0000000000000000/9000000001";
  std::string mTestIOS_BannerAd = "pub-0000000000000000/9000000002";
  bool mIsIOS_VelkoiPad6_TestAd = true;
};

}  // namespace Assets::Scripts::AView
