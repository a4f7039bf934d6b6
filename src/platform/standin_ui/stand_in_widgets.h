#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/math.h"
#include "engine/ui/text_label.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine

namespace platform::standin_ui {

// The look of the system pages and dialogs the desktop stands in for, in
// the game's palette, on the 1080 x 1920 reference screen.
struct StandInLook {
  static engine::Color Shade() { return engine::Color::FromHex("#0F172AE0"); }
  static engine::Color Surface() { return engine::Color::FromHex("#FFFFFFF5"); }
  static engine::Color Text() { return engine::Color::FromHex("#1F2937"); }
};

// A rounded rectangle of `size` reference units, its lower `edge` units in
// `edgeColor` under `face`; tinted white by its image.
std::shared_ptr<engine::Sprite> RoundedSprite(engine::Vector2 size, engine::Color face, float edge = 0,
                                              engine::Color edgeColor = engine::Color::Clear());
// A filled circle `size` reference units across; tinted white by its image.
std::shared_ptr<engine::Sprite> CircleSprite(float size, engine::Color fill);
// Stretches `object` between the anchors.
engine::RectTransform& Place(engine::GameObject* object, engine::Vector2 min, engine::Vector2 max);
engine::TextLabel& Label(engine::Transform* parent, const std::string& text, float size, engine::Color color,
                         engine::TextAnchor anchor, engine::Vector2 min, engine::Vector2 max);
// A primary (green) or secondary (blue) button with a white label; gives
// the button's object.
engine::GameObject* PageButton(engine::Transform* parent, const std::string& name, bool primary, engine::Vector2 min,
                               engine::Vector2 max, std::function<void()> onClick);
// Makes `root` a screen-covering canvas drawn at `sortingOrder`, laid out
// on the reference screen and taking taps.
engine::Canvas& OverlayCanvas(engine::GameObject* root, int sortingOrder);
// A screen-covering canvas drawn at `sortingOrder` with a dark shade, and
// on it a surface panel between the anchors; gives the panel.
engine::GameObject* OverlayPanel(engine::GameObject* root, int sortingOrder, engine::Vector2 panelSize,
                                 engine::Vector2 min, engine::Vector2 max);

}  // namespace platform::standin_ui
