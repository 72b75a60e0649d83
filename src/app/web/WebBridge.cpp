// The functions the page calls through the module (Module.ccall), exported by name.
#include "app/web/WebBridge.h"

#include <emscripten/emscripten.h>

#include <sstream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/script/SceneProbe.h"
#include "engine/world/World.h"
#include "game/scene/SceneGameScript.h"
#include "game/view/ViewPieceScript.h"
#include "toolkit/localization/S_VoiceScript.h"

namespace app::web {

namespace {

engine::World* gWorld = nullptr;
std::string gAnswer;  // the last answer; the page copies it before its next call

const char* answer(std::string text) {
  gAnswer = std::move(text);
  return gAnswer.c_str();
}

std::string centreText(const std::string& path) {
  const auto centre = gWorld ? engine::designCentre(*gWorld, path) : std::nullopt;
  if (!centre) return {};
  return std::to_string(centre->first) + " " + std::to_string(centre->second);
}

}  // namespace

void attachWorld(engine::World* world) { gWorld = world; }

}  // namespace app::web

extern "C" {

// The scene tree as the script runner's `dump` writes it.
EMSCRIPTEN_KEEPALIVE const char* animal_swap_dump() {
  using namespace app::web;
  return answer(gWorld ? engine::dumpScene(*gWorld) : std::string());
}

// "X Y": the design-pixel centre of the active object at a "/"-path; empty when none.
EMSCRIPTEN_KEEPALIVE const char* animal_swap_centre(const char* path) {
  return app::web::answer(app::web::centreText(path ? path : ""));
}

// "X1 Y1 X2 Y2": a drag from a misplaced puzzle piece to the piece on its home; empty when
// no puzzle shows or every piece is home.
EMSCRIPTEN_KEEPALIVE const char* animal_swap_next_swap() {
  using namespace app::web;
  using Assets::Scripts::AView::SceneGameScript;
  engine::GameObject* sceneObject = gWorld ? gWorld->find("/SceneGameObject") : nullptr;
  SceneGameScript* puzzle = sceneObject ? sceneObject->getComponent<SceneGameScript>() : nullptr;
  if (!puzzle) return answer({});
  const std::string group = "/Canvas/" + std::string(SceneGameScript::kGroupImageName) + "/";
  for (const auto* piece : puzzle->getViewPieceUse()) {
    if (piece->checkIsPosCorrect()) continue;
    const auto* onHome = puzzle->getFromColByCurrentPosID(piece->getOriginPosID());
    if (!onHome) continue;
    const std::string from = centreText(group + piece->gameObject().name());
    const std::string to = centreText(group + onHome->gameObject().name());
    if (!from.empty() && !to.empty()) return answer(from + " " + to);
  }
  return answer({});
}

// Files the page wrote into the file system (picked or dropped), one path a line: handed to
// the game as one file drop, at the start of the next frame.
EMSCRIPTEN_KEEPALIVE void animal_swap_drop_files(const char* lines) {
  using namespace app::web;
  if (!gWorld || !lines) return;
  engine::FileDropEvent drop;
  std::istringstream text(lines);
  for (std::string path; std::getline(text, path);)
    if (!path.empty()) drop.paths.push_back(path);
  if (!drop.paths.empty()) gWorld->pushInput(drop);
}

// The clip the scene's voice holds: the one it says, or said last ("sound/voice/en/..."); empty
// when it has said nothing in this scene.
EMSCRIPTEN_KEEPALIVE const char* animal_swap_voice_clip() {
  using namespace app::web;
  using Assets::Scripts::UUtility::S_VoiceScript;
  engine::GameObject* voice = gWorld ? gWorld->find(S_VoiceScript::kObjectName) : nullptr;
  const auto* source = voice ? voice->getComponent<engine::AudioSource>() : nullptr;
  return answer(source && source->clip() ? source->clip()->name : std::string());
}

}  // extern "C"
