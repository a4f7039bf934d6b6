#pragma once

#include <functional>

namespace engine {
class GameObject;
class Panel;
class VisualElement;
}  // namespace engine

namespace devtools {

// Gives the tools window's elements the game's look, by type and style
// class (surfaces, text sizes, buttons, fields, rows).
void StyleToolsWindow(engine::VisualElement& root);

// Draws the laid-out panel under `canvas` (a screen canvas on the 1080 x
// 1920 reference screen), one object per element in tree order; taps on
// buttons, list rows and fields reach their elements, then `onTapped`.
void PaintToolsWindow(engine::Panel& panel, engine::GameObject* canvas, const std::function<void()>& onTapped);

}  // namespace devtools
