/*
 * Declares a popup that reports the player's choice through events and leaves closing itself to
 * whoever listens.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/ui/button.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/screen.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace meta {

// Tells the player every level is played: OK, a close button, or a tap
// beside the popup.
class PopupNoMoreLevelsAvailable final
    : public engine::ComponentBase<PopupNoMoreLevelsAvailable, CalMorren::Sembrolith::UI::Components::Screen> {
 public:
  PopupNoMoreLevelsAvailable() = default;
  // The events and subscriptions are not copied, so a clone starts without listeners and gets its
  // button handlers from Initialize. A new pointer field has to be added both here and in
  // RemapReferences.
  PopupNoMoreLevelsAvailable(const PopupNoMoreLevelsAvailable& other)
      : ComponentBase(other),
        canvas(other.canvas),
        okButton(other.okButton),
        closeButton(other.closeButton),
        backgroundCloseButton(other.backgroundCloseButton) {}

  engine::Event<> ClickedClose;
  engine::Event<> ClickedOk;
  // None of these pointers is owned. Each may be null, and a button that is null is passed over
  // when handlers are attached.
  engine::Canvas* canvas = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* okButton = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* closeButton = nullptr;
  engine::Button* backgroundCloseButton = nullptr;

  void Initialize() override;
  void SetCamera(engine::Camera* camera);

 protected:
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // Keeps the button handlers connected; emptied at the start of Initialize and again in
  // OnDestroy.
  std::vector<engine::Subscription> subscriptions_;
};

inline constexpr std::string_view kPopupNoMoreLevelsAvailablePrefab = "Meta/PopupNoMoreLevelsAvailable";

void RegisterPopupNoMoreLevelsAvailablePrefab();

}  // namespace meta
