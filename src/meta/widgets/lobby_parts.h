#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "meta/widgets/lobby_style.h"
#include "ui/helpers/prefab_building.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/easing.h"
#include "ui/sembrolith/group.h"
#include "ui/sembrolith/screen.h"
#include "ui/sembrolith/sequence.h"
#include "ui/sembrolith/state.h"

// What the lobby's screens and widgets are built from: painted sprites,
// placed rectangles, labels, buttons that sink when pressed, and a screen
// that fades in and out.
namespace meta::widgets::parts {

// Sprites are painted once per look and kept.
std::shared_ptr<engine::Sprite> Rounded(engine::Vector2 size, float radius, engine::Color fill, float bottomEdge = 0,
                                        engine::Color edgeColor = engine::Color::Clear());
std::shared_ptr<engine::Sprite> Disc(float diameter, engine::Color fill, float rim = 0,
                                     engine::Color rimColor = engine::Color::Clear());
std::shared_ptr<engine::Sprite> Heart(float side, engine::Color fill);
std::shared_ptr<engine::Sprite> Gradient(engine::Color bottom, engine::Color top);

using PropertyValues = std::vector<std::pair<std::string, float>>;
// A state holding each property ("Child/Path:property") at its value.
CalMorren::Sembrolith::State Hold(std::string id, const PropertyValues& values);
// A cross-fade into the state.
CalMorren::Sembrolith::Sequence Towards(std::string state, float seconds, CalMorren::Sembrolith::EaseType ease);

// A child stretched between anchors, inset by edge offsets.
engine::RectTransform& Stretched(const std::string& name, engine::Transform& parent, engine::Vector2 anchorMin = {0, 0},
                                 engine::Vector2 anchorMax = {1, 1}, engine::Vector2 offsetMin = {},
                                 engine::Vector2 offsetMax = {});
// A child of fixed size at `position` from the parent's `anchor` point.
engine::RectTransform& Placed(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                              engine::Vector2 size, engine::Vector2 position = {});

inline engine::Image& Paint(engine::RectTransform& rect, std::shared_ptr<engine::Sprite> sprite,
                            engine::Color tint = engine::Color::White()) {
  return ui::helpers::PaintedImage(rect, std::move(sprite), tint);
}
inline engine::TextLabel& Text(engine::RectTransform& rect, std::string text, float size, engine::Color color,
                               bool bold = true) {
  return ui::helpers::CentredLabel(rect, std::move(text), size, color, bold);
}

struct ButtonLook {
  engine::Vector2 size;
  engine::Color face, edge;
  std::string label;
  float labelSize = 0;
};
CalMorren::Sembrolith::UI::Components::Button& MakeButton(const std::string& name, engine::Transform& parent,
                                                          const ButtonLook& look, const LobbyStyle& style);
// The button's face, for icons drawn on it.
engine::RectTransform& FaceOf(CalMorren::Sembrolith::UI::Components::Button& button);

inline engine::GameObject* ScreenRoot(const std::string& name, engine::Transform* parent) {
  return ui::helpers::ScreenCanvasRoot(name, parent);
}
// Lets the screen initialise and tick the control with itself.
void Adopt(CalMorren::Sembrolith::UI::Components::Screen& screen,
           CalMorren::Sembrolith::UI::Components::VisualComponent& control);
// Fades the screen in on opening and out on closing (the root has a canvas
// group); `popFrom` below 1 also scales the root up from it (popups).
// `more` are the screen's other animated groups. Call last: it adds the
// updater that wakes the screen.
void FadingScreen(engine::GameObject& root, CalMorren::Sembrolith::UI::Components::Screen& screen,
                  const LobbyStyle& style, float popFrom = 1, std::vector<CalMorren::Sembrolith::Group> more = {});

}  // namespace meta::widgets::parts
