/*
 * Declares a selectable portrait that holds its id, a button, an image and a mark object.
 * Initialize must run on each instance before clicks are reported, because it sets the id and
 * subscribes to the button.
 */
#pragma once

#include <string>

#include "app/api/portrait_sprites.h"
#include "engine/runtime/event.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/image.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/container.h"

namespace meta {

// One portrait to choose, with a mark while it is the chosen one.
class PortraitSelectionPill final
    : public engine::ComponentBase<PortraitSelectionPill, CalMorren::Sembrolith::UI::Components::Container> {
 public:
  PortraitSelectionPill() = default;
  // The id, the click subscription and the event's listeners stay behind: the source's handler
  // would raise the source's event. A copy works once it gets its own Initialize.
  PortraitSelectionPill(const PortraitSelectionPill& other)
      : ComponentBase(other), button(other.button), image(other.image), selectionObject(other.selectionObject) {}

  CalMorren::Sembrolith::UI::Components::Button* button = nullptr;
  engine::Image* image = nullptr;
  engine::GameObject* selectionObject = nullptr;

  // Carries the id of this pill's portrait.
  engine::Event<const std::string&> PortraitSelected;

  // Shows the config's portrait; the mark only when `startSelected`.
  void Initialize(const app::PortraitSpriteConfig& config, bool startSelected);
  void SetSelection(bool selected);
  [[nodiscard]] const std::string& PortraitId() const { return portraitId_; }
  // The mark's active flag is the only record of the selection, so a pill without a mark is never
  // selected.
  [[nodiscard]] bool IsSelected() const { return selectionObject != nullptr && selectionObject->activeSelf(); }

 protected:
  void OnDestroy() override { click_.Reset(); }
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  using Container::Initialize;

  std::string portraitId_;
  engine::Subscription click_;
};

}  // namespace meta
