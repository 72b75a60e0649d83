// A behaviour derived from FatherTemplate, overriding its three steps; copied to start a
// new member of a behaviour family. Empty here.
#pragma once

#include "toolkit/skeleton/FatherTemplate.h"

namespace Assets::Scripts::UUtility {

class ChildTemplate : public FatherTemplate {
 protected:
  void awake() override {}
  void start() override {}
  void update(float /*dt*/) override {}
};

}  // namespace Assets::Scripts::UUtility
