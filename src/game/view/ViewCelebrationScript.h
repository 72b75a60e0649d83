// The celebration of a whole picture, made for a child who cannot read: the board bounces,
// stars and confetti burst from it and fall, a cheer sounds, and the animal's name shows
// large on a ribbon at the top of the board, clear of the animal's face. It lasts
// kSeconds; playing it again starts it over. Lives on "PanelCelebration", above the board.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::AView {

class ViewCelebrationScript : public engine::Behaviour {
 public:
  static constexpr const char* kPanelName = "PanelCelebration";
  static constexpr const char* kParticlesName = "GroupParticles";
  static constexpr const char* kNamePlateName = "ImageNamePlate";
  static constexpr const char* kNameTextName = "TextAnimalName";
  static constexpr float kSeconds = 2.6f;
  static constexpr int kParticleCount = 48;

  // The panel over the board's design rectangle, its particles and name plate hidden.
  static engine::GameObject& build(engine::GameObject& pCanvas, float pBoardTop, float pBoardWidth,
                                   float pBoardHeight);

  // Starts the celebration for the animal pName (shown in the player's language when a
  // translator runs).
  void play(const std::string& pName);
  bool isPlaying() const { return mAge < kSeconds; }
  float getAge() const { return mAge; }

  // Raised when a celebration starts, with the animal's name as shown: the place for
  // anything that joins in (a voice saying the name).
  engine::Signal<const std::string&>& onStarted() { return mOnStarted; }

 protected:
  void awake() override;
  void update(float pDeltaTime) override;

 private:
  struct Particle {
    engine::Vec2 mVelocity;
    float mSpin = 0.0f;
  };
  void moveParticles(float pDeltaTime);
  void showName();
  void bounceBoard();
  void finish();

  engine::Handle<engine::GameObject> mParticles;
  engine::Handle<engine::GameObject> mNamePlate;
  engine::Handle<engine::GameObject> mBoard;
  std::vector<Particle> mParticleMotion;
  engine::Signal<const std::string&> mOnStarted;
  float mAge = kSeconds;
};

}  // namespace Assets::Scripts::AView
