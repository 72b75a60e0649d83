// The smallest view skeleton: empty steps for when it is created and before its first frame.
#pragma once

#include "engine/scene/Behaviour.h"

namespace Assets::Scripts::UUtility {

class ViewTemplate2 : public engine::Behaviour {
 protected:
  void awake() override {}
  void start() override {}
};

}  // namespace Assets::Scripts::UUtility
