// The celebration's pieces and its timeline: a double bounce of the board in the first 0.7 s,
// particles thrown up in a fan that fall under gravity and fade in the last half second, the
// name plate popping in at once and fading with the rest.
#include "game/view/ViewCelebrationScript.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/audio/S_SoundScript.h"
#include "game/scene/SceneLayout.h"
#include "toolkit/localization/S_LanguageScript.h"

namespace Assets::Scripts::AView {

namespace {

// Builds and plays a timed celebration in which everything is driven by one clock, mAge. build
// creates the panel with its particles and name plate hidden, and awake looks these up along with
// the board. play fills in the name, gives each particle a starting velocity and spin, and sets
// mAge to 0. From then on update advances the clock and passes it to the particle, name and board
// steps until kSeconds is reached, when finish hides the parts and puts the board's scale back.
constexpr float kBounceSeconds = 0.35f;
constexpr int kBounces = 2;
constexpr float kBounceHeight = 0.05f;
constexpr float kPopSeconds = 0.35f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kGravity = -900.0f;  // design pixels per second squared, y up
constexpr float kBurstY = 60.0f;     // the burst starts a little above the board's centre
constexpr engine::Vec2 kStarSize{58.0f, 58.0f};
constexpr engine::Vec2 kConfettiSize{36.0f, 22.0f};
constexpr float kNamePlateTop = 10.0f;  // below the board's top edge, over the sky
constexpr engine::Vec2 kNamePlateSize{400.0f, 100.0f};
constexpr int kNameFontSize = 46;
constexpr engine::Color kNameInk{0.36f, 0.16f, 0.04f, 1.0f};
constexpr engine::Color kColours[] = {{1.0f, 0.85f, 0.2f, 1.0f},  {1.0f, 0.45f, 0.55f, 1.0f},
                                      {0.35f, 0.75f, 1.0f, 1.0f}, {0.5f, 0.9f, 0.35f, 1.0f},
                                      {0.75f, 0.5f, 1.0f, 1.0f},  {1.0f, 0.6f, 0.2f, 1.0f}};

// The same burst every time: a small generator of its own, so the game's shuffles are not
// touched by a celebration.
struct Burst {
  uint32_t mState = 20261225u;
  float next() {
    // The unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on every
    // platform.
    mState = mState * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is at least 0
    // and stays below 1.
    return static_cast<float>(mState >> 8) / static_cast<float>(1u << 24);
  }
  float between(float pLow, float pHigh) { return pLow + (pHigh - pLow) * next(); }
};

}  // namespace

engine::GameObject& ViewCelebrationScript::build(engine::GameObject& pCanvas, float pBoardTop,
                                                 float pBoardWidth, float pBoardHeight) {
  engine::World& world = pCanvas.world();
  engine::GameObject& panel =
      Layout::placed(pCanvas, kPanelName, 0.0f, pBoardTop, pBoardWidth, pBoardHeight);
  engine::GameObject& particles = world.createObject(kParticlesName, &panel);
  const auto star = world.resources().loadSprite("gfx/ui/CelebrationStar");
  const auto confetti = world.resources().loadSprite("gfx/ui/Confetti");
  for (int i = 0; i < kParticleCount; ++i) {
    engine::GameObject& bit = world.createObject("Particle", &particles);
    // Two stars, then one confetti: 48 particles make 32 stars and 16 confetti.
    const bool isStar = i % 3 != 2;
    bit.transform().setSize(isStar ? kStarSize : kConfettiSize);
    auto& image = bit.addComponent<engine::ui::Image>(isStar ? star : confetti);
    // The six colours repeat in step with the shape pattern of three, so confetti (i = 2, 5, 8,
    // ...) gets only the third and sixth colours and the stars share the other four.
    image.setColor(kColours[i % std::size(kColours)]);
    image.setRaycastTarget(false);
  }
  engine::GameObject& plate = world.createObject(kNamePlateName, &panel);
  plate.transform().setSize(kNamePlateSize);
  // Positions are measured from the panel's centre with y up. For a board 600 high this gives 300
  // - 10 - 50 = 240, which puts the plate's top edge 10 below the board's.
  plate.transform().setLocalPosition(
      {0.0f, pBoardHeight / 2.0f - kNamePlateTop - kNamePlateSize.y / 2.0f, 0.0f});
  plate.addComponent<engine::ui::Image>(world.resources().loadSprite("gfx/ui/NamePlate"))
      .setRaycastTarget(false);
  // The plate and particles lie over the board, so they are all kept from taking presses meant for
  // what is underneath.
  plate.addComponent<engine::ui::CanvasGroup>().setBlocksRaycasts(false);
  engine::GameObject& name = world.createObject(kNameTextName, &plate);
  name.transform().setSize({kNamePlateSize.x - 90.0f, kNamePlateSize.y - 24.0f});
  Layout::label(name, "", kNameFontSize, kNameInk).setRaycastTarget(false);
  particles.setActive(false);
  plate.setActive(false);
  // Added last, so the children that awake looks up by name already exist.
  panel.addComponent<ViewCelebrationScript>();
  return panel;
}

void ViewCelebrationScript::awake() {
  mParticles = gameObject().findChild(kParticlesName);
  mNamePlate = gameObject().findChild(kNamePlateName);
  // The board is expected beside the panel under the same parent. If it is not found, the rest of
  // the celebration still plays and only the bounce is left out.
  if (engine::GameObject* canvas = gameObject().parent())
    mBoard = canvas->findChild("GroupImage");
}

void ViewCelebrationScript::play(const std::string& pName) {
  const UUtility::S_LanguageScript* translator = UUtility::S_LanguageScript::getInstance();
  const std::string shown = translator ? translator->getTransferLines(pName) : pName;
  if (mNamePlate) {
    if (engine::GameObject* text = mNamePlate->findChild(kNameTextName)) {
      if (auto* label = text->getComponent<engine::ui::Text>()) label->setText(shown);
    }
  }
  // A fresh generator for each call starts from the same state, which is what makes every burst
  // alike. Adding, removing or reordering the draws below changes the whole pattern.
  Burst burst;
  mParticleMotion.assign(kParticleCount, {});
  for (int i = 0; i < kParticleCount; ++i) {
    // A fan upward, a little wider than straight up, thrown at different speeds.
    const float angle = std::numbers::pi_v<float> * burst.between(0.12f, 0.88f);
    // The angle runs from about 22 to 158 degrees, so each particle starts upward. One thrown
    // straight up at 820 would slow to a stop after 820 / 900, about 0.91 s, some 374 pixels above
    // its start.
    const float speed = burst.between(380.0f, 820.0f);
    mParticleMotion[i] = {{std::cos(angle) * speed, std::sin(angle) * speed},
                          burst.between(-360.0f, 360.0f)};
    if (mParticles && static_cast<std::size_t>(i) < mParticles->childCount()) {
      engine::Transform& t = mParticles->child(i)->transform();
      t.setLocalPosition({burst.between(-40.0f, 40.0f), kBurstY, 0.0f});
      t.setLocalRotation(0.0f);
    }
  }
  // From here isPlaying is true, which the update call below relies on. Calling play during a
  // celebration simply rewinds it.
  mAge = 0.0f;
  if (mParticles) mParticles->setActive(true);
  if (mNamePlate) mNamePlate->setActive(true);
  S_SoundScript::play(Enum::EnumSound::Cheer);
  // A step of no time sets the opening pose at once: full particle alpha, the plate at 0.3 scale
  // and the board at its normal size. Without it, what an earlier run left behind, such as faded
  // particles, could show until the next update.
  update(0.0f);
  // Raised last, so listeners find the celebration already running and the label set.
  mOnStarted.invoke(shown);
}

void ViewCelebrationScript::update(float pDeltaTime) {
  if (!isPlaying()) return;
  mAge += pDeltaTime;
  // Checked again after the clock moves, so the frame that passes the end goes to finish instead
  // of drawing a pose beyond the timeline.
  if (!isPlaying()) return finish();
  moveParticles(pDeltaTime);
  showName();
  bounceBoard();
}

void ViewCelebrationScript::moveParticles(float pDeltaTime) {
  if (!mParticles) return;
  // Stays at 1 until 2.1 s, then falls evenly: at 2.35 s it is 0.25 / 0.5 = 0.5.
  const float fade = std::clamp((kSeconds - mAge) / kFadeSeconds, 0.0f, 1.0f);
  for (std::size_t i = 0; i < mParticles->childCount() && i < mParticleMotion.size(); ++i) {
    Particle& motion = mParticleMotion[i];
    engine::GameObject& bit = *mParticles->child(i);
    // Velocity changes before position, so the move uses the new speed: at 500 upward, a 0.1 s
    // step gives 410 and a rise of 41.
    motion.mVelocity.y += kGravity * pDeltaTime;
    const engine::Vec3 at = bit.transform().localPosition();
    bit.transform().setLocalPosition(
        {at.x + motion.mVelocity.x * pDeltaTime, at.y + motion.mVelocity.y * pDeltaTime, 0.0f});
    bit.transform().setLocalRotation(bit.transform().localRotation() + motion.mSpin * pDeltaTime);
    if (auto* image = bit.getComponent<engine::ui::Image>()) image->setAlpha(fade);
  }
}

void ViewCelebrationScript::showName() {
  if (!mNamePlate) return;
  // Pops in with a little overshoot, then rests; fades with the particles.
  const float pop = std::min(mAge / kPopSeconds, 1.0f);
  // The sine term adds the overshoot and is zero at both ends. Scale starts at 0.3, is 1.05
  // halfway, peaks near 1.11 and settles at 1 after 0.35 s.
  const float scale = 0.3f + 0.7f * pop + 0.4f * std::sin(pop * std::numbers::pi_v<float>);
  mNamePlate->transform().setLocalScale({scale, scale, 1.0f});
  if (auto* group = mNamePlate->getComponent<engine::ui::CanvasGroup>())
    group->setAlpha((kSeconds - mAge) / kFadeSeconds);
}

void ViewCelebrationScript::bounceBoard() {
  if (!mBoard) return;
  const float phase = mAge / kBounceSeconds;
  // Each whole unit of phase is one bounce, as abs turns the sine's negative half into a second
  // rise. The board peaks at 0.175 s and 0.525 s, and from 0.7 s lift is 0.
  const float lift =
      phase < kBounces ? kBounceHeight * std::abs(std::sin(phase * std::numbers::pi_v<float>)) : 0.0f;
  mBoard->transform().setLocalScale({1.0f + lift, 1.0f + lift, 1.0f});
}

void ViewCelebrationScript::finish() {
  // Sets the clock to exactly kSeconds, dropping any overshoot from the last frame, so isPlaying
  // is false and update stays idle until play is called again.
  mAge = kSeconds;
  // One long frame can jump from the middle of a bounce straight to the end, so the scale is reset
  // here and not left to bounceBoard.
  if (mBoard) mBoard->transform().setLocalScale({1.0f, 1.0f, 1.0f});
  if (mParticles) mParticles->setActive(false);
  if (mNamePlate) mNamePlate->setActive(false);
}

}  // namespace Assets::Scripts::AView
