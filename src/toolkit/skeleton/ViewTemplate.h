// The skeleton a new view behaviour is written from: its lifecycle steps, the setters a
// view offers and a click handler shared by several buttons. Only the step before the first
// frame does something: it logs the class name and " Start".
#pragma once

#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::UUtility {

class ViewTemplate : public engine::Behaviour {
 public:
  void setBeforeStart() {}
  void setViewByXXX() {}
  void resetUI() {}
  // Shared by several buttons, which a view tells apart by the name of the currently
  // selected UI object; the skeleton handles none of them.
  void onClick_GenericByName() {}

 protected:
  void awake() override {}
  void onEnable() override {}
  void start() override;
  void onDisable() override {}
  void onDestroy() override {}
};

}  // namespace Assets::Scripts::UUtility
