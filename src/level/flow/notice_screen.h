#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/event.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/screen.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace level::gameplay {

// A panel with a title, a message and one button, over a dim that takes
// the taps meant for what is below.
class NoticeScreen : public CalMorren::Sembrolith::UI::Components::Screen {
 public:
  engine::Canvas* canvas = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* button = nullptr;

  engine::Event<> ButtonClicked;

  void Initialize() override;
  void OnDestroy() override;
  void SetCamera(engine::Camera* camera);

 protected:
  NoticeScreen() = default;
  NoticeScreen(const NoticeScreen& other) : Screen(other), canvas(other.canvas), button(other.button) {}
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Subscription clicked_;
};

// Shown instead of the shop when there is no internet; its button closes
// the shop, it does not check again.
class GlimoNoInternetConnectionView final : public engine::ComponentBase<GlimoNoInternetConnectionView, NoticeScreen> {
 public:
  engine::Event<>& TryAgainButton() { return ButtonClicked; }
};

inline constexpr std::string_view kNoInternetConnectionViewPrefab = "Shop/GlimoNoInternetConnectionView";

void RegisterNoticeScreenPrefabs();

}  // namespace level::gameplay
