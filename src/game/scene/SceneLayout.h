// Layout helpers of the navigation scenes' builders: objects placed by their design rectangle
// on the 480 x 800 screen (top-left origin, y down), picture buttons and labels.
#pragma once

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DesignLayout.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/const/ConstV.h"
#include "toolkit/text/UTextFitScript.h"

namespace Assets::Scripts::AView::Layout {

inline constexpr float kWidth = Const::ConstV::Width;
inline constexpr float kHeight = Const::ConstV::Height;
inline constexpr engine::Color kInk{0.16f, 0.20f, 0.36f, 1.0f};
inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The root canvas "/Canvas" over the design screen.
inline engine::GameObject& rootCanvas(engine::World& pWorld) {
  engine::GameObject& canvas = pWorld.createObject("Canvas");
  canvas.addComponent<engine::ui::Canvas>();
  auto& scaler = canvas.addComponent<engine::ui::CanvasScaler>();
  scaler.setReferenceResolution({kWidth, kHeight});
  scaler.setMatchWidthOrHeight(0.5f);
  canvas.addComponent<engine::ui::GraphicRaycaster>();
  return canvas;
}

// An object under `pParent` (whose origin is the screen centre) at the design rectangle
// x, y, w, h.
inline engine::GameObject& placed(engine::GameObject& pParent, const std::string& pName, float pX,
                                  float pY, float pW, float pH) {
  engine::GameObject& made = pParent.world().createObject(pName, &pParent);
  engine::placeInDesignRect(made, pX, pY, pW, pH);
  return made;
}

// A full-screen picture that lets the pointer through.
inline engine::ui::Image& backdrop(engine::GameObject& pCanvas, const std::string& pName,
                                   const std::string& pSprite) {
  auto& image =
      placed(pCanvas, pName, 0.0f, 0.0f, kWidth, kHeight)
          .addComponent<engine::ui::Image>(pCanvas.world().resources().loadSprite(pSprite));
  image.setRaycastTarget(false);
  return image;
}

// A label keeps inside its box in every language: a text too long for it is drawn smaller.
inline engine::ui::Text& label(engine::GameObject& pObject, std::string pText, int pSize,
                               engine::Color pColor = kInk) {
  auto& made = pObject.addComponent<engine::ui::Text>(std::move(pText), pSize);
  pObject.addComponent<UUtility::UTextFitScript>();
  made.setAlignment(engine::TextAlign::MiddleCenter);
  made.setColor(pColor);
  return made;
}

// A translated message across the middle of the screen, hidden until its scene shows it (an
// empty set's "No photos here yet ...").
inline engine::GameObject& hiddenMessage(engine::GameObject& pCanvas, const std::string& pName,
                                         std::string pText) {
  constexpr float kMargin = 40.0f, kTop = 300.0f, kMessageHeight = 160.0f;
  constexpr int kFontSize = 26;
  engine::GameObject& message =
      placed(pCanvas, pName, kMargin, kTop, kWidth - 2 * kMargin, kMessageHeight);
  message.setTag("Language");
  label(message, std::move(pText), kFontSize);
  message.setActive(false);
  return message;
}

// A button showing the picture "gfx/ui/" + pPicture, its click bound to pHandler.
template <typename T>
engine::ui::Button& pictureButton(engine::GameObject& pParent, const std::string& pName,
                                  const std::string& pPicture, float pX, float pY, float pW,
                                  float pH, T& pController, void (T::*pHandler)()) {
  engine::GameObject& button = placed(pParent, pName, pX, pY, pW, pH);
  button.addComponent<engine::ui::Image>(
      pParent.world().resources().loadSprite("gfx/ui/" + pPicture));
  auto& clicks = button.addComponent<engine::ui::Button>();
  clicks.onClick().add(&pController, pHandler);
  return clicks;
}

// A pill button "gfx/ui/ButtonPill" with its translated caption in the child "Text"; bind its
// clicks on the returned button.
inline engine::ui::Button& pillButton(engine::GameObject& pParent, const std::string& pName,
                                      float pX, float pY, float pW, float pH, std::string pCaption,
                                      int pFontSize) {
  engine::GameObject& button = placed(pParent, pName, pX, pY, pW, pH);
  button.addComponent<engine::ui::Image>(
      pParent.world().resources().loadSprite("gfx/ui/ButtonPill"));
  auto& clicks = button.addComponent<engine::ui::Button>();
  engine::GameObject& caption = pParent.world().createObject("Text", &button);
  // The caption keeps off the pill's rounded ends.
  constexpr float kCaptionInset = 10.0f;
  caption.transform().setSize({pW - 2.0f * kCaptionInset, pH});
  caption.setTag("Language");
  label(caption, std::move(pCaption), pFontSize, kWhite);
  return clicks;
}

}  // namespace Assets::Scripts::AView::Layout
