/*
 * Draws a portrait from nothing but its name and keeps the result. LoadPortrait looks the name up
 * in a map and calls Paint the first time it is asked for. Paint takes the name's hash apart into
 * colours and features, then layers shapes on a square texture.
 */
#include "meta/lobby/portrait_sprites.h"

#include <functional>
#include <map>

#include "engine/render/shape_painter.h"
#include "ui/helpers/prefab_building.h"

namespace meta {
namespace {

// The coordinates in Paint are written for this side, so changing it alone would not scale the
// drawing.
constexpr int kSide = 160;

std::shared_ptr<engine::Sprite> Paint(const std::string& portrait) {
  static constexpr const char* kBackdrops[] = {"#F59E0B", "#10B981", "#6366F1", "#EC4899", "#0EA5E9", "#F97316"};
  static constexpr const char* kHair[] = {"#1F2937", "#92400E", "#FBBF24", "#B91C1C", "#6B7280"};
  static constexpr const char* kShirts[] = {"#F8FAFC", "#FDE68A", "#A7F3D0", "#BFDBFE"};
  // Separate digits of the name's hash pick each feature, so portraits
  // with different names rarely look alike.
  std::size_t pick = std::hash<std::string>{}(portrait);
  // Takes the lowest digit in base count and drops it. A hash of 100 gives backdrop 100 % 6 = 4,
  // leaving 16; hair 16 % 5 = 1, leaving 3; shirt 3 % 4 = 3, leaving 0; then style 0 with glasses.
  // Reordering the calls would change the portraits.
  const auto next = [&pick](std::size_t count) {
    const std::size_t value = pick % count;
    pick /= count;
    return value;
  };
  const engine::Color backdrop = engine::Color::FromHex(kBackdrops[next(std::size(kBackdrops))]);
  const engine::Color hair = engine::Color::FromHex(kHair[next(std::size(kHair))]);
  const engine::Color shirt = engine::Color::FromHex(kShirts[next(std::size(kShirts))]);
  const std::size_t style = next(3);
  const bool glasses = next(3) == 0;
  return ui::helpers::PaintedSprite(kSide, kSide, [&](engine::Texture2D& t) {
    using namespace engine::shape_painter;
    const engine::Color skin = engine::Color::FromHex("#FDE2C4");
    const engine::Color ink = engine::Color::FromHex("#1F2937");
    Circle(t, {80, 80}, 79, backdrop, 6, engine::Color::White());
    // Long hair falls behind the head.
    if (style == 2) RoundedRect(t, {30, 40, 100, 76}, 30, hair);
    Circle(t, {80, 88}, 44, skin);
    if (style == 0) RoundedRect(t, {38, 106, 84, 30}, 15, hair);
    if (style >= 1) Circle(t, {80, 118}, 34, hair);
    // Has to follow the hair disc, since it covers part of it with skin again.
    if (style >= 1) RoundedRect(t, {40, 96, 80, 18}, 9, skin);
    Circle(t, {64, 92}, 6, ink);
    Circle(t, {96, 92}, 6, ink);
    if (glasses) {
      // A clear fill leaves the eye visible inside the rim.
      Circle(t, {64, 92}, 13, engine::Color::Clear(), 4, ink);
      Circle(t, {96, 92}, 13, engine::Color::Clear(), 4, ink);
    }
    RoundedRect(t, {66, 62, 28, 8}, 4, ink);
    // Drawn last, so its top edge at 6 + 40 = 46 overlaps the head, which reaches down to 88 - 44
    // = 44.
    RoundedRect(t, {30, 6, 100, 40}, 20, shirt);
  });
}

}  // namespace

std::shared_ptr<engine::Sprite> LoadPortrait(const std::string& portrait) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> painted;
  // A new name inserts a null entry, which is then filled through the reference. Callers share one
  // sprite per name, and the map holds it until the program ends.
  auto& kept = painted[portrait];
  if (!kept) kept = Paint(portrait);
  return kept;
}

}  // namespace meta
