#pragma once

#include <string>

#include "engine/runtime/math.h"

namespace engine {
class GameObject;
class TextLabel;
class Transform;
}  // namespace engine

namespace puzzle::sandbox_ui {

// A screen-space canvas that takes pointer taps, drawn at `order` over the
// board ("UI" layer).
engine::GameObject* CreateOverlayCanvas(const std::string& name, int order);
// A rect under `parent`, anchored at `anchor` (0..1 of the parent), with its
// centre `offset` pixels from there.
engine::GameObject* CreateRect(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                               engine::Vector2 offset, engine::Vector2 size);
// A centred, bold label filling its rect that never takes taps.
engine::TextLabel& AddLabel(engine::GameObject& object, const std::string& text, float fontSize,
                            engine::Color color = engine::Color::White());

}  // namespace puzzle::sandbox_ui
