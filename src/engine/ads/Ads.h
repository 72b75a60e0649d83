// A stand-in for an advertising SDK, with the operations a banner needs: initialise (the
// completion callback runs on the next frame), one banner view per unit, size and position,
// the anchored adaptive size, load, show, hide, reposition, destroy. There is no ad network:
// it serves no ads and draws nothing, but it keeps and reports its state for tests.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class World;

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdSize {
  int width = 320;  // density-independent pixels
  int height = 50;
  // The anchored adaptive banner for a portrait screen `width` wide.
  static AdSize anchoredAdaptivePortrait(int width);
  friend bool operator==(AdSize a, AdSize b) { return a.width == b.width && a.height == b.height; }
};

struct AdRequest {};

class BannerView {
 public:
  BannerView(std::string unitId, AdSize size, AdPosition position)
      : unitId_(std::move(unitId)), size_(size), position_(position) {}

  void loadAd(const AdRequest& request);
  void show() { shown_ = !destroyed_; }
  void hide() { shown_ = false; }
  void setPosition(AdPosition position) { position_ = position; }
  void destroy() {
    destroyed_ = true;
    shown_ = false;
  }

  const std::string& unitId() const { return unitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool isShown() const { return shown_; }
  bool isDestroyed() const { return destroyed_; }
  int loadRequests() const { return loadRequests_; }
  // Always false: there is no network to fill it from.
  bool isLoaded() const { return false; }

 private:
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  bool shown_ = false;
  bool destroyed_ = false;
  int loadRequests_ = 0;
};

class Ads {
 public:
  explicit Ads(World& world) : world_(world) {}

  void initialize(std::function<void()> onComplete);
  bool initialized() const { return initialized_; }
  // Replaces (and destroys) the previous banner.
  BannerView& createBanner(std::string unitId, AdSize size, AdPosition position);
  BannerView* banner() const { return banner_.get(); }
  int bannersCreated() const { return bannersCreated_; }

 private:
  World& world_;
  std::shared_ptr<BannerView> banner_;
  bool initialized_ = false;
  int bannersCreated_ = 0;
};

}  // namespace engine
