#pragma once

#include <memory>

#include "engine/runtime/event.h"
#include "engine/ui/screen.h"
#include "ui/techart/dpi_overrides_config.h"
#include "ui/techart/tech_art_proxy.h"

namespace CalMorren::TechArt {

// The screen density in dots per inch: a remote per-model override first,
// then the built-in model table, then the engine's figure. A figure of 0 or
// less means the engine does not know; 160 stands in for it.
class KVRScreen {
 public:
  static constexpr float kUnknownDensity = 160;

  // `proxy` may be null: no overrides are read.
  KVRScreen(engine::Screen& screen, std::shared_ptr<ITechArtProxy> proxy) : screen_(screen), proxy_(std::move(proxy)) {}

  // Loads the overrides on the first read once remote configuration is
  // initialised (and again on every update of it).
  [[nodiscard]] float dpi();
  void UpdateOverrides();

  [[nodiscard]] engine::Screen& screen() const { return screen_; }
  // Null when no tech-art composer is built.
  [[nodiscard]] ITechArtProxy* proxy() const { return proxy_.get(); }

 private:
  engine::Screen& screen_;
  std::shared_ptr<ITechArtProxy> proxy_;
  bool initialized_ = false;
  DpiOverridesConfig overrides_;
  engine::Subscription updated_;
};

}  // namespace CalMorren::TechArt
