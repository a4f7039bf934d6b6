#pragma once

#include <string_view>

namespace engine {

// A primary button with a centred label, styled by the resource
// "Demo/ButtonStyle" (size, colour, label text, colour and size). The built
// object has a RectTransform, an Image, a Button and a "Label" child with a
// TextLabel; put it under a canvas.
inline constexpr std::string_view kDemoButtonPrefab = "Demo/Button";

// Registers the prefab under kDemoButtonPrefab (label "Demo").
void RegisterDemoButtonPrefab();

}  // namespace engine
