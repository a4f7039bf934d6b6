/*
 * Fills a pill from one portrait config and reports clicks on it by portrait id.
 */
#include "meta/settings/portrait_selection_pill.h"

#include "meta/lobby/portrait_sprites.h"

namespace meta {

void PortraitSelectionPill::Initialize(const app::PortraitSpriteConfig& config, bool startSelected) {
  Container::Initialize();
  portraitId_ = config.id;
  if (image != nullptr) image->set_sprite(LoadPortrait(config.portrait));
  // A click only raises the event and does not move the mark. The owning screen answers by calling
  // SetSelection on its pills, which keeps the choice to one portrait id.
  if (button != nullptr)
    click_ = button->Clicked().Subscribe(
        [this](CalMorren::Sembrolith::UI::IClickable&) { PortraitSelected.Raise(portraitId_); });
  SetSelection(startSelected);
}

void PortraitSelectionPill::SetSelection(bool selected) {
  if (selectionObject != nullptr) selectionObject->SetActive(selected);
}

void PortraitSelectionPill::RemapReferences(const engine::CloneMap& map) {
  Container::RemapReferences(map);
  button = map(button);
  image = map(image);
  selectionObject = map(selectionObject);
}

}  // namespace meta
