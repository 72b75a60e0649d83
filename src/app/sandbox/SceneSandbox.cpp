// Builds the sandbox: a canvas over the 480 x 800 layout, top to bottom as it is shown.
#include "app/sandbox/SceneSandbox.h"

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DesignLayout.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"

namespace app::sandbox {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using engine::World;

constexpr float kLayoutWidth = static_cast<float>(engine::kDesignWidth);
constexpr float kLayoutHeight = static_cast<float>(engine::kDesignHeight);
constexpr Color kBackground{0.99f, 0.95f, 0.84f, 1.0f};
constexpr Color kInk{0.22f, 0.16f, 0.10f, 1.0f};
// A toast that is not interrupted takes 3 s in all: 2 s at full strength, then 1 s of fading.
constexpr float kToastHoldSeconds = 2.0f;
constexpr float kToastFadeSeconds = 1.0f;
constexpr const char* kClickSound = "sound/Click";

// Places a child of the canvas by its design rectangle (top-left origin, y down).
using engine::placeInDesignRect;

engine::ui::Text& addText(GameObject& object, std::string text, int size, Color color) {
  auto& t = object.addComponent<engine::ui::Text>(std::move(text), size);
  t.setAlignment(TextAlign::MiddleCenter);
  t.setColor(color);
  return t;
}

// Moves its object with the pointer while it is dragged.
class SandboxDragScript : public engine::Behaviour {
 public:
  // Moves the picture to the end of its siblings once, when the drag begins. It stays there after
  // the release, since nothing restores the old order.
  void onBeginDrag(engine::PointerEventData&) { transform().gameObject().setAsLastSibling(); }
  // Adds the pointer's movement instead of jumping to its position, so the picture keeps the point
  // by which it was grabbed. The depth is left unchanged.
  void onDrag(engine::PointerEventData& data) {
    const engine::Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x + data.delta.x, p.y + data.delta.y, p.z});
  }
};

// Shows a message, holds it, then fades it out; a new message restarts the hold.
class SandboxToastScript : public engine::Behaviour {
 public:
  // The old timeline is killed first; otherwise its fade would go on lowering the alpha under the
  // new message. A press 2.5 s after the last one, halfway through the fade, brings the toast back
  // to full alpha and starts a new 2 s hold.
  void show(const std::string& message) {
    if (mTimeline) mTimeline->kill();
    auto* group = getComponent<engine::ui::CanvasGroup>();
    if (!group) return;
    // A missing text child or Text component only leaves the message unset; the panel itself still
    // shows and fades.
    if (GameObject* text = gameObject().findPath("TextMessage")) {
      if (auto* t = text->getComponent<engine::ui::Text>()) t->setText(message);
    }
    group->setAlpha(1.0f);
    // The alpha is already 1 here, so the timeline only has to wait and then fade to 0. It is
    // linked to this script because it works on a group of the same object.
    mTimeline = world().tweens().timeline();
    mTimeline->appendInterval(kToastHoldSeconds)
        .append(engine::Tween::fadeGroup(*group, 0.0f, kToastFadeSeconds))
        .setLink(*this);
  }

 private:
  // Kept so that the next show can stop a toast still in progress; null until the first one.
  std::shared_ptr<engine::Timeline> mTimeline;
};

void build(World& world) {
  engine::Resources& res = world.resources();
  GameObject& canvas = world.createObject("Canvas");
  canvas.addComponent<engine::ui::Canvas>();
  auto& scaler = canvas.addComponent<engine::ui::CanvasScaler>();
  // The reference size is the design layout, and the match value of 0.5 gives width and height
  // equal weight when the window has other proportions.
  scaler.setReferenceResolution({kLayoutWidth, kLayoutHeight});
  scaler.setMatchWidthOrHeight(0.5f);
  canvas.addComponent<engine::ui::GraphicRaycaster>();

  GameObject& background = world.createObject("ImageBackground", &canvas);
  placeInDesignRect(background, 0, 0, kLayoutWidth, kLayoutHeight);
  auto& backgroundImage = background.addComponent<engine::ui::Image>();
  backgroundImage.setColor(kBackground);
  // The background covers the whole layout, so it is taken out of pointer hits and receives no
  // presses meant for other objects.
  backgroundImage.setRaycastTarget(false);

  GameObject& title = world.createObject("ImageTitle", &canvas);
  placeInDesignRect(title, 40, 30, 400, 130);
  auto& titleImage = title.addComponent<engine::ui::Image>(res.loadSprite("gfx/ui/Title"));
  titleImage.setPreserveAspect(true);
  titleImage.setRaycastTarget(false);

  GameObject& latin = world.createObject("TextLatin", &canvas);
  placeInDesignRect(latin, 20, 170, 440, 40);
  addText(latin, "Drag the picture, press the button!", 24, kInk);

  GameObject& chinese = world.createObject("TextChinese", &canvas);
  placeInDesignRect(chinese, 20, 215, 440, 40);
  addText(chinese, "拖動圖片，按下按鈕！动物拼图", 26, kInk);

  GameObject& picture = world.createObject("ImagePicture", &canvas);
  placeInDesignRect(picture, 140, 290, 200, 200);
  picture.addComponent<engine::ui::Image>(res.loadSprite("icon/animal-swap"))
      .setPreserveAspect(true);
  // The drag script is added before the trigger is wired, because both listeners are bound to its
  // address. Nothing listens for the end of a drag, so the picture stays where it is dropped.
  auto& drag = picture.addComponent<SandboxDragScript>();
  auto& trigger = picture.addComponent<engine::ui::EventTrigger>();
  trigger.add(engine::PointerEventType::BeginDrag, &drag, &SandboxDragScript::onBeginDrag);
  trigger.add(engine::PointerEventType::Drag, &drag, &SandboxDragScript::onDrag);

  GameObject& toast = world.createObject("PanelToast", &canvas);
  placeInDesignRect(toast, 60, 650, 360, 70);
  auto& toastGroup = toast.addComponent<engine::ui::CanvasGroup>();
  // The toast exists from the start but is fully transparent until show raises the alpha. It also
  // never blocks the pointer, so the picture can be dragged from beneath it even while a message
  // is visible.
  toastGroup.setAlpha(0.0f);
  toastGroup.setBlocksRaycasts(false);
  auto& toastScript = toast.addComponent<SandboxToastScript>();
  GameObject& toastBack = world.createObject("ImageBack", &toast);
  toastBack.transform().setSize({360, 70});
  toastBack.addComponent<engine::ui::Image>(res.loadSprite("gfx/ui/ToastBack"))
      .setRaycastTarget(false);
  GameObject& toastText = world.createObject("TextMessage", &toast);
  // The text is 20 px narrower and 10 px lower than the back, which keeps the message off the
  // edges.
  toastText.transform().setSize({340, 60});
  addText(toastText, "", 24, {1, 1, 1, 1});

  // Built after the toast, because the click action below captures a handle to the toast's script.
  GameObject& button = world.createObject("ButtonPlay", &canvas);
  placeInDesignRect(button, 160, 530, 160, 90);
  button.addComponent<engine::ui::Image>(res.loadSprite("gfx/ui/ButtonPlay"))
      .setPreserveAspect(true);
  auto& sound = button.addComponent<engine::AudioSource>();
  // The source is given no clip of its own; the sound is passed along with each press.
  sound.setPlayOnAwake(false);
  // The clip is loaded once, and the shared pointer captured by the listener keeps it alive for
  // later presses.
  const std::shared_ptr<const engine::AudioClip> click = res.loadAudioClip(kClickSound);
  engine::Handle<engine::AudioSource> soundHandle(&sound);
  engine::Handle<SandboxToastScript> toastHandle(&toastScript);
  // Sound and toast are tested separately, so a clip that did not load makes the button silent but
  // the message still appears.
  button.addComponent<engine::ui::Button>().onClick().add([soundHandle, toastHandle, click] {
    if (soundHandle && click) soundHandle->playOneShot(click);  // quick clicks overlap
    if (toastHandle) toastHandle->show("Hello! 你好！");
  });
}

}  // namespace

// Only hands over the builder under kSceneName; no object is made by this call itself.
void registerSandbox(engine::SceneRegistry& scenes) { scenes.add(kSceneName, build); }

}  // namespace app::sandbox
