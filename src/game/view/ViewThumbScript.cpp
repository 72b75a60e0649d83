// The thumbnail's template, its lock picture, its cleared badge and its press.
#include "game/view/ViewThumbScript.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "game/const/ConstV.h"
#include "game/data/SceneParameter.h"
#include "game/scene/SceneMapDetailScript.h"
#include "toolkit/log/ULog.h"
#include "toolkit/lookup/UGetChildUtil.h"
#include "toolkit/lookup/UGetUtil.h"
#include "toolkit/lookup/USceneUtil.h"
#include "toolkit/panel/PanelToastScript.h"

namespace Assets::Scripts::AView {

namespace {

// Builds the thumbnail template and answers a press on a thumbnail made from it. The lock and
// badge pictures are children found by name, and whether they are enabled is the state itself; no
// separate flag is kept. A press first asks the lock picture: if it shows, a toast refuses,
// otherwise the puzzle is written to the shared SceneParameter and the puzzle scene is loaded.
constexpr float kThumbWidth = 96.0f;
constexpr float kThumbHeight = 128.0f;
constexpr float kLockWidth = 72.0f;
constexpr float kLockHeight = 84.0f;
constexpr float kBadgeSize = 44.0f;
constexpr float kBadgeOverhang = 8.0f;  // the badge sits a little over the corner

// Looked up by name on every call, so renaming a child without its constant makes the setters do
// nothing and the getters answer false.
engine::ui::Image* childImage(const engine::GameObject& pThumb, const char* pName) {
  return UUtility::UGetChildUtil::getChildComponent<engine::ui::Image>(&pThumb, pName);
}
engine::ui::Image* lockImage(const engine::GameObject& pThumb) {
  return childImage(pThumb, ViewThumbScript::kImageLockName);
}

}  // namespace

void ViewThumbScript::registerTemplate(engine::World& pWorld) {
  pWorld.resources().registerTemplate(Const::ConstV::PrefabViewThumb, [](engine::GameObject& root) {
    engine::World& world = root.world();
    root.transform().setSize({kThumbWidth, kThumbHeight});
    root.addComponent<engine::ui::Image>();
    auto& view = root.addComponent<ViewThumbScript>();
    // The view has to be added before the trigger, which binds the press to that very component.
    root.addComponent<engine::ui::EventTrigger>().add(engine::PointerEventType::Down, &view,
                                                      &ViewThumbScript::onPointerDown_ImageThumb);
    engine::GameObject& lock = world.createObject(kImageLockName, &root);
    lock.transform().setSize({kLockWidth, kLockHeight});
    // The lock covers much of the thumbnail; not being a raycast target, it leaves the press to
    // the image beneath, whose handler shows the refusal.
    lock.addComponent<engine::ui::Image>(world.resources().loadSprite("gfx/ui/Lock"))
        .setRaycastTarget(false);
    engine::GameObject& badge = world.createObject(kImageBadgeName, &root);
    badge.transform().setSize({kBadgeSize, kBadgeSize});
    // Measured from the thumbnail's centre: x = 48 - 22 + 8 = 34 and y = 64 - 22 + 8 = 50, so the
    // badge's outer edges reach 56 and 72, 8 beyond the corner at 48 and 64.
    badge.transform().setLocalPosition({kThumbWidth / 2 - kBadgeSize / 2 + kBadgeOverhang,
                                        kThumbHeight / 2 - kBadgeSize / 2 + kBadgeOverhang, 0.0f});
    auto& tick = badge.addComponent<engine::ui::Image>(
        world.resources().loadSprite("gfx/ui/BadgeCleared"));
    tick.setRaycastTarget(false);
    // Starts hidden; setIsShowClearedBadge turns it on for a cleared level.
    tick.setEnabled(false);
  });
}

void ViewThumbScript::awake() {
  // The scene object is looked up once and may be absent; a locked press then passes without a
  // toast.
  mSceneMapDetailScript =
      UUtility::UGetUtil::getComponent<SceneMapDetailScript>(SceneMapDetailScript::kObjectName);
}

void ViewThumbScript::setIsShowLockImage(bool pIsShow) {
  if (engine::ui::Image* lock = lockImage(gameObject())) lock->setEnabled(pIsShow);
}

// A thumbnail without a lock child counts as unlocked, so its press goes on to open the puzzle.
bool ViewThumbScript::getIsShowLockImage() const {
  const engine::ui::Image* lock = lockImage(gameObject());
  return lock && lock->enabled();
}

void ViewThumbScript::setIsShowClearedBadge(bool pIsShow) {
  if (engine::ui::Image* badge = childImage(gameObject(), kImageBadgeName))
    badge->setEnabled(pIsShow);
}

bool ViewThumbScript::getIsShowClearedBadge() const {
  const engine::ui::Image* badge = childImage(gameObject(), kImageBadgeName);
  return badge && badge->enabled();
}

void ViewThumbScript::onPointerDown_ImageThumb(engine::PointerEventData& pBaseEventData) {
  if (getIsShowLockImage()) {
    if (mSceneMapDetailScript && mSceneMapDetailScript->getPanelToastScript())
      mSceneMapDetailScript->getPanelToastScript()->toast(SceneMapDetailScript::kLockedThumb);
    return;
  }
  // The touched thumbnail: the one under the pointer, or this one when the press came
  // without a hit object.
  const ViewThumbScript* touched = this;
  if (const engine::GameObject* hovered = pBaseEventData.hoveredObject()) {
    if (const auto* view = hovered->getComponent<ViewThumbScript>()) touched = view;
  }
  // The shared_ptr copy keeps the record alive while the selection is being changed.
  const std::shared_ptr<Sqlite::dbPuzzle::TblPuzzleData> record = touched->P_TblPuzzleData;
  Data::SceneParameter& chosen = Data::SceneParameter::getInstance();
  // With no record set on the thumbnail or no puzzle collection loaded, the press does nothing and
  // the selection stays as it was.
  if (!record || !chosen.P_TblPuzzleCol) return;
  UUtility::ULog::d(record->EngName);
  // Both the record and the collection's current entry are set before the scene change, because
  // the puzzle scene works from them: ViewPieceScript takes the level number to save from the
  // collection's getCurrent.
  chosen.P_TblPuzzleData_Selected = record;
  // The entry is chosen by the record's _id, not by the thumbnail's place on the page.
  chosen.P_TblPuzzleCol->setCurrentIndex(int64_t{record->_id});
  UUtility::USceneUtil::loadScene("SceneGame");
}

}  // namespace Assets::Scripts::AView
