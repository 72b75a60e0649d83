// The starting point of a behaviour family: the steps a derived behaviour fills in, for
// when it is created, before its first frame and every frame. Empty here.
#pragma once

#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::UUtility {

class FatherTemplate : public engine::Behaviour {
 protected:
  void awake() override {}
  void start() override {}
  void update(float /*dt*/) override {}
};

}  // namespace Assets::Scripts::UUtility
