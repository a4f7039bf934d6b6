#pragma once

#include "engine/runtime/component.h"

namespace app {

// The base of a screen's sample data: set to load on start, it fills itself
// with its defaults when the component starts, so a screen can be tried out
// without the services that feed it in the game.
class BaseScreenData : public engine::Component {
 public:
  void LoadDefaultOnStart() { loadDefaultDataOnStart = true; }
  virtual void LoadDefaultData() {}

  void Start() override {
    if (loadDefaultDataOnStart) LoadDefaultData();
  }

  bool loadDefaultDataOnStart = false;

 protected:
  BaseScreenData() = default;
  BaseScreenData(const BaseScreenData&) = default;
};

}  // namespace app
