#pragma once

#include <string>

#include "engine/runtime/game_object.h"
#include "engine/ui/rect_transform.h"
#include "meta/widgets/lobby_style.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/toggle.h"

// What the settings and profile popups are built from, on the lobby's look.
namespace meta::settings::parts {

struct Card {
  engine::RectTransform& safeArea;
  engine::RectTransform& card;
  // The dimmed backdrop; a tap on it closes the popup.
  CalMorren::Sembrolith::UI::Components::Button& backdrop;
};
// A white card of `size` in the middle of a dimmed backdrop, titled, over
// the lobby and its tab bar.
Card TitledCard(engine::GameObject& root, engine::Vector2 size, const std::string& title,
                const widgets::LobbyStyle& style);

// A round close button in the card's top right corner.
CalMorren::Sembrolith::UI::Components::Button& CloseButton(engine::RectTransform& card,
                                                           const widgets::LobbyStyle& style);

// A pill switch whose knob slides right and lights the track when on.
CalMorren::Sembrolith::UI::Components::Toggle& Switch(engine::RectTransform& parent, engine::Vector2 anchor,
                                                      engine::Vector2 position, const widgets::LobbyStyle& style);

}  // namespace meta::settings::parts
