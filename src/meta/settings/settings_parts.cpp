/*
 * Builds the pieces the settings popups share: the frame with its backdrop and card, placed
 * buttons and the sliding switch. MakePopup loads the lobby's style and hands it back with the
 * frame, and callers pass that style on to the other functions. The objects belong to the tree
 * under the popup's root; the returned references are only valid while that tree lives.
 */
#include "meta/settings/settings_parts.h"

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui/sembrolith/visual_object.h"

namespace meta::settings::parts {
namespace {

using namespace CalMorren::Sembrolith;
using engine::Color;
using engine::Vector2;
namespace lobby = widgets::parts;

constexpr Vector2 kSwitch{152, 84};
constexpr float kCloseSide = 96;

}  // namespace

std::optional<Popup> MakePopup(const std::string& name, engine::Transform* parent, Vector2 size,
                               const std::string& title) {
  auto style = widgets::LobbyStyle::Load();
  // Leaves before any object is made, so a failure leaves nothing behind under `parent`.
  if (!style) return std::nullopt;
  const widgets::LobbyStyle& s = *style;
  engine::GameObject& root = *lobby::ScreenRoot(name, parent);
  root.GetComponent<engine::Canvas>()->set_sortingOrder(20);
  engine::RectTransform& backdrop = lobby::Stretched("Backdrop", root.transform());
  backdrop.gameObject().AddComponent<engine::Image>().set_color({0, 0, 0, 0.55f});
  auto& backdropButton = backdrop.gameObject().AddComponent<UI::Components::Button>();
  // A sibling of the backdrop, not its parent: resizing this rectangle moves the card and shadow
  // but leaves the dimming as it is.
  engine::RectTransform& safeArea = lobby::Stretched("SafeArea", root.transform());
  // A soft shadow under the card lifts it off the dimmed lobby.
  const Vector2 spread{16, 16};
  // 16 more in width and height is 8 on each side, hence the corner radius + 8. Lowered by 12, the
  // shadow shows 20 units below the card and ends 4 units inside its top edge.
  engine::RectTransform& shadow = lobby::Placed("Shadow", safeArea, {0.5f, 0.5f}, size + spread, {0, -12});
  lobby::Paint(shadow, lobby::Rounded(size + spread, s.cornerRadius + 8, Color{0, 0, 0, 0.3f}));
  engine::RectTransform& card = lobby::Placed("Card", safeArea, {0.5f, 0.5f}, size);
  lobby::Paint(card, lobby::Rounded(size, s.cornerRadius, Color::White()), s.surface);
  // A strip 96 high, one margin in from the card's top and sides.
  lobby::Text(lobby::Stretched("Title", card, {0, 1}, {1, 1}, {s.margin, -(s.margin + 96)}, {-s.margin, -s.margin}),
              title, s.titleSize, s.surfaceText);
  Button& close =
      PlacedButton("Close", card, {{kCloseSide, kCloseSide}, s.secondary, s.secondaryEdge, "\xC3\x97", s.headingSize},
                   {1, 1}, {-(s.gap + kCloseSide / 2), -(s.gap + kCloseSide / 2)}, s);
  // `s` refers to the style moved out here, so nothing may read it after this line.
  return Popup{std::move(*style), root, safeArea, card, backdropButton, close};
}

// With both anchors on the same point the button keeps the size given in `look` instead of
// stretching with its parent. The cast is unchecked and relies on MakeButton creating the button
// with a RectTransform.
Button& PlacedButton(const std::string& name, engine::RectTransform& parent, const lobby::ButtonLook& look,
                     Vector2 anchor, Vector2 position, const widgets::LobbyStyle& style) {
  Button& button = lobby::MakeButton(name, parent, look, style);
  auto& rect = static_cast<engine::RectTransform&>(button.gameObject().transform());
  rect.set_anchorMin(anchor);
  rect.set_anchorMax(anchor);
  rect.set_anchoredPosition(position);
  return button;
}

// Takes the surface text's colour and replaces only its alpha, so the fill follows the style.
Color Faint(const widgets::LobbyStyle& s, float alpha) {
  return {s.surfaceText.r, s.surfaceText.g, s.surfaceText.b, alpha};
}

UI::Components::Toggle& Switch(engine::RectTransform& parent, Vector2 anchor, Vector2 position,
                               const widgets::LobbyStyle& s) {
  engine::RectTransform& rect = lobby::Placed("Switch", parent, anchor, kSwitch, position);
  lobby::Paint(lobby::Stretched("Track", rect), lobby::Rounded(kSwitch, kSwitch.y / 2, Color::White()), s.disabled);
  // The knob is 84 - 16 = 68 wide and moves (152 - 84) / 2 = 34 either way from the middle. Its
  // outer edge then lies at 34 + 34 = 68 of the track's 76, the same 8 units it has above and
  // below.
  const float knob = kSwitch.y - 16;
  const float travel = (kSwitch.x - kSwitch.y) / 2;
  lobby::Paint(lobby::Placed("Knob", rect, {0.5f, 0.5f}, {knob, knob}, {-travel, 0}),
               lobby::Disc(knob, Color::White()));
  // "Track" and "Knob" are the names given to the children above; rename them in both places.
  const auto pose = [&](const char* id, Color track, float knobX) {
    return lobby::Hold(id, {{"Track:color.r", track.r},
                            {"Track:color.g", track.g},
                            {"Track:color.b", track.b},
                            {"Knob:anchoredPosition.x", knobX}});
  };
  std::vector<Group> groups;
  // The "off" pose matches how the parts were just built: disabled colour, knob on the left. The
  // ids are the ones the toggle's two transitions name below.
  groups.emplace_back(false, std::vector<State>{pose("off", s.disabled, -travel), pose("on", s.primary, travel)});
  rect.gameObject().AddComponent<VisualObject>(std::move(groups));
  auto& toggle = rect.gameObject().AddComponent<UI::Components::Toggle>();
  toggle.on = lobby::Towards("on", s.pressSeconds * 2, EaseType::EaseOutQuad);
  toggle.off = lobby::Towards("off", s.pressSeconds * 2, EaseType::EaseOutQuad);
  // A clear graphic over the switch takes the taps.
  rect.gameObject().AddComponent<engine::Image>().set_color(Color::Clear());
  return toggle;
}

}  // namespace meta::settings::parts
