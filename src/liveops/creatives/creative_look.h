#pragma once

namespace Calmorren::LiveOps {

// Lets a creative's template draw itself in the game's look, with the
// lobby's style values ("Lobby/LobbyStyle"): every type takes its record's
// members, colours by style key ("primary", "surface_text") or as "#RRGGBB[AA]".
//   Glimo.Look.Screen    its own canvas over the game ("sorting_order"), opening
//                        by scale 0.8 -> 1 (out-back, 0.3 s) and a fade
//   Glimo.Look.Rect      "anchor" [x, y], "size" [w, h], "position" [x, y];
//                        or "stretch": true with "insets" [left, bottom, right, top]
//   Glimo.Look.Backdrop  the dimmed screen behind a popup; takes taps
//   Glimo.Look.Shadow    a soft shadow a little larger than its rect
//   Glimo.Look.Surface   the rounded popup surface, taking taps
//   Glimo.Look.Button    a rounded face ("color") with its darker bottom edge,
//                        grey ("disabled") while its button is not interactable
//   Glimo.Look.Pill      a rounded badge ("color")
//   Glimo.Look.Coin      the coin picture
//   Glimo.Look.Label     "text", "size" (title, heading, button, body, small),
//                        "color", "bold", "align" (center, left, right)
void RegisterCreativeLookComponentTypes();

}  // namespace Calmorren::LiveOps
