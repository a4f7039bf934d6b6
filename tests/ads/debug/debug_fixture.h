#pragma once

#include <string>

#include "ads/debug/debug_screen.h"
#include "ads/debug/debug_screen_overlay.h"
#include "ads/debug/debug_screen_prefabs.h"
#include "ads/fake_ads_fixture.h"
#include "ads/networks/network_adapters.h"
#include "engine/runtime/application.h"

namespace ads::testing {

// A tester's run with the Meta adapter beside the dummy, and the ads debug
// templates registered; the launch arguments are cleared afterwards.
struct DebugScreenFixture : FakeAdsFixture {
  DebugScreenFixture() {
    RegisterAdsDebugPrefabs();
    networkAdapters.push_back(std::make_shared<MetaAdProvider>());
  }
  ~DebugScreenFixture() {
    engine::PrefabRegistry::Unregister(DebugScreen::kTemplate);
    engine::PrefabRegistry::Unregister(DebugScreenOverlayBootstrap::kTemplate);
    engine::Application::SetCommandLine(std::vector<std::string>{});
  }

  [[nodiscard]] static DebugScreen* OpenScreen() { return engine::GameObject::FindFirstObjectByType<DebugScreen>(); }
  // Opens the screen and runs its first frames.
  DebugScreen& Open() {
    DebugScreen::Show(manager);
    Step(kFrame);
    DebugScreen* screen = OpenScreen();
    if (screen == nullptr) throw std::logic_error("the debug screen did not open");
    return *screen;
  }
};

}  // namespace ads::testing
