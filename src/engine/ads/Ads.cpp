// The advertising stand-in.
#include "engine/ads/Ads.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/world/World.h"

namespace engine {

// Works out a banner's size and keeps one current banner, whose load requests are only counted and
// logged.
AdSize AdSize::anchoredAdaptivePortrait(int width) {
  // Adaptive banners keep about a 6.4 : 1 shape, between 50 and 90 units high.
  const int w = std::max(width, 1);
  // A width of 360 gives 56.25, rounded to 56; 300 gives 47, raised to 50; 800 gives 125, lowered
  // to 90.
  return {w, std::clamp(static_cast<int>(std::lround(static_cast<double>(w) / 6.4)), 50, 90)};
}

void BannerView::loadAd(const AdRequest& /*request*/) {
  if (destroyed_) return;
  ++loadRequests_;
  Log::info("ads: banner '" + unitId_ + "' requested; no ad network, nothing is shown");
}

void Ads::initialize(std::function<void()> onComplete) {
  initialized_ = true;
  if (onComplete) world_.post(std::move(onComplete));
}

BannerView& Ads::createBanner(std::string unitId, AdSize size, AdPosition position) {
  // Only banner_ owns the view, so references from an earlier call end with the next assignment.
  if (banner_) banner_->destroy();
  banner_ = std::make_shared<BannerView>(std::move(unitId), size, position);
  ++bannersCreated_;
  return *banner_;
}

}  // namespace engine
