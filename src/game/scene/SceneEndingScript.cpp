// The ending's typing, its skip and its return.
#include "game/scene/SceneEndingScript.h"

#include "engine/tween/Timeline.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/log/UTryCatch.h"
#include "toolkit/lookup/UCanvasGetUtil.h"
#include "toolkit/lookup/UCoroutineUtil.h"
#include "toolkit/lookup/USceneUtil.h"

namespace Assets::Scripts::AView {

using UUtility::UCanvasGetUtil;

namespace {

// Runs two animations side by side, the typed message on a timeline and the return button's fade
// as a tween of its own, both for kTypingSeconds so that they end together. start() sets them
// going. A press on the background or the scene's end stops both through tryKillSequence(), and
// after a press showEnd() puts the finished state in place.
engine::ui::Text* textEnd() {
  return UCanvasGetUtil::getComponentFrom_RootCanvas<engine::ui::Text>("TextEnd");
}

// The message in the player's language, line by line, when a translator is loaded.
std::string shownWords(const std::string& pWords) {
  const UUtility::S_LanguageScript* translator = UUtility::S_LanguageScript::getInstance();
  return translator && translator->getIsLoad() ? translator->getTransferLines(pWords) : pWords;
}

}  // namespace

void SceneEndingScript::awake() {
  mThankWords =
      "Thank you for playing this game.\n\nWe have only one earth. It gives birth to all things. "
      "Many animals live on earth with us. They live in ocean, fly in sky or inhabit barren desert "
      "or grasslands. Please open your mind to know and appreciate them. These beautiful animals "
      "are our priceless treasures.\n\nGeneration to generation, the circle of life, never end...";
}

void SceneEndingScript::start() { typeWord(); }

void SceneEndingScript::onDestroy() { tryKillSequence(); }

void SceneEndingScript::typeWord() {
  mImage = UCanvasGetUtil::getComponentFrom_RootCanvas<engine::ui::Image>("ButtonReturn");
  engine::TweenManager& tweens = world().tweens();
  if (mImage) {
    mImage->setAlpha(0.0f);  // a fade to 0 that takes no time
    tweens.play(engine::Tween::fadeGraphic(*mImage, 1.0f, kTypingSeconds));
  }
  engine::ui::Text* text = textEnd();
  // Without the text object mSequence stays empty, which tryKillSequence() allows for.
  if (!text) return;
  text->setText("");
  mSequence = tweens.timeline();
  // Linear easing keeps the typing at an even pace from the first letter to the last.
  mSequence->append(engine::Tween::typeText(*text, shownWords(mThankWords), kTypingSeconds)
                        .setEase(engine::Ease::Linear));
  mSequence->onComplete([] {});
}

void SceneEndingScript::showEnd() {
  if (mImage) mImage->setAlpha(1.0f);
  // The words are translated again here, so they follow the translator's state at this moment.
  if (engine::ui::Text* text = textEnd()) text->setText(shownWords(mThankWords));
}

void SceneEndingScript::tryKillSequence() {
  UUtility::UTryCatch::tryCatch([this] {
    // The fade is not part of the timeline, so it has to be stopped through its target.
    if (mImage) world().tweens().killTarget(mImage.get());
  });
  UUtility::UTryCatch::tryCatch([this] {
    if (mSequence) mSequence->kill();
  });
}

void SceneEndingScript::OnPointerDown_ImageBack(engine::PointerEventData&) {
  // The animations must stop first, or they would go on writing the text and the alpha over what
  // showEnd() sets.
  tryKillSequence();
  startCoroutine(UUtility::UCoroutineUtil::delayRun(kSkipDelaySeconds, [this] { showEnd(); }));
}

void SceneEndingScript::onClick_ButtonReturn() { UUtility::USceneUtil::loadScene("SceneMenu"); }

}  // namespace Assets::Scripts::AView
