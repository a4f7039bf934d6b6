#pragma once

#include <string_view>

#include "engine/async/task.h"
#include "engine/runtime/event.h"

#include "ui/sembrolith/button.h"
#include "ui/sembrolith/screen.h"

namespace sandbox {

// A popup built from the UI kit: a dimmed backdrop and a panel that opens
// by scale and fade, with a pressable primary button. Tapping the button
// closes the popup, which opens again a moment later.
class KitDemoScreen final : public engine::ComponentBase<KitDemoScreen, CalMorren::Sembrolith::UI::Components::Screen> {
 public:
  KitDemoScreen() = default;
  KitDemoScreen(const KitDemoScreen& other) : ComponentBase(other), playButton(other.playButton) {}

  CalMorren::Sembrolith::UI::Components::Button* playButton = nullptr;

  // Opens the popup; from then on a tap on its button closes it and opens
  // it again after `pause` seconds.
  void Present(float pause = 0.6f);

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Task<> Replay(float pause);

  engine::Subscription clicked_;
};

// Builds the popup at the root of the active scene and presents it; null
// when its style cannot be read.
KitDemoScreen* OpenKitDemoScreen();

inline constexpr std::string_view kKitDemoScreenPrefab = "Demo/KitDemoScreen";

// Registers the prefab under kKitDemoScreenPrefab.
void RegisterKitDemoScreenPrefab();

}  // namespace sandbox
