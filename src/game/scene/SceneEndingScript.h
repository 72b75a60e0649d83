// The ending scene's controller: types the closing message over 35 seconds while the return
// button fades in; a touch on the background stops both and, 0.2 s later, shows all at once.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Timeline;
namespace ui {
class Image;
}
}  // namespace engine

namespace Assets::Scripts::AView {

class SceneEndingScript : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "SceneEnding";
  static constexpr const char* kObjectName = "SceneEndingObject";
  static constexpr float kTypingSeconds = 35.0f;
  static constexpr float kSkipDelaySeconds = 0.2f;

  void typeWord();
  void showEnd();
  void tryKillSequence();
  void OnPointerDown_ImageBack(engine::PointerEventData& pBaseEventData);
  void onClick_ButtonReturn();

  const std::string& getThankWords() const { return mThankWords; }

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  std::shared_ptr<engine::Timeline> mSequence;
  engine::Handle<engine::ui::Image> mImage;
  std::string mThankWords;
};

}  // namespace Assets::Scripts::AView
