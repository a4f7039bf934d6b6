#pragma once

#include <optional>
#include <string>

#include "engine/runtime/game_object.h"
#include "engine/ui/rect_transform.h"
#include "meta/widgets/lobby_parts.h"
#include "meta/widgets/lobby_style.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/toggle.h"

// What the settings and profile popups are built from, on the lobby's look.
namespace meta::settings::parts {

using Button = CalMorren::Sembrolith::UI::Components::Button;

// A popup's parts: a titled white card of the given size in the middle of
// a dimmed backdrop, over the lobby and its tab bar, with a round close
// button in its top right corner.
struct Popup {
  widgets::LobbyStyle style;
  engine::GameObject& root;
  engine::RectTransform& safeArea;
  engine::RectTransform& card;
  // The dimmed backdrop; a tap on it closes the popup.
  Button& backdrop;
  Button& close;
};
// None, with the reason logged, without the lobby's style.
std::optional<Popup> MakePopup(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                               const std::string& title);

// A lobby button placed at `position` from its parent's `anchor` point.
Button& PlacedButton(const std::string& name, engine::RectTransform& parent, const widgets::parts::ButtonLook& look,
                     engine::Vector2 anchor, engine::Vector2 position, const widgets::LobbyStyle& style);

// The faint fill of rows and fields on the card.
engine::Color Faint(const widgets::LobbyStyle& style, float alpha = 0.06f);
// Grey for captions and small print.
inline constexpr engine::Color kMutedText{0.42f, 0.45f, 0.5f, 1};

// A pill switch whose knob slides right and lights the track when on.
CalMorren::Sembrolith::UI::Components::Toggle& Switch(engine::RectTransform& parent, engine::Vector2 anchor,
                                                      engine::Vector2 position, const widgets::LobbyStyle& style);

}  // namespace meta::settings::parts
