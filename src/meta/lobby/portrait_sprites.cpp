#include "meta/lobby/portrait_sprites.h"

#include <functional>
#include <map>

#include "engine/render/shape_painter.h"
#include "ui/helpers/prefab_building.h"

namespace meta {
namespace {

constexpr int kSide = 160;

std::shared_ptr<engine::Sprite> Paint(const std::string& portrait) {
  static constexpr const char* kBackdrops[] = {"#F59E0B", "#10B981", "#6366F1", "#EC4899", "#0EA5E9", "#F97316"};
  const std::size_t pick = std::hash<std::string>{}(portrait) % std::size(kBackdrops);
  const engine::Color backdrop = engine::Color::FromHex(kBackdrops[pick]);
  return ui::helpers::PaintedSprite(kSide, kSide, [&](engine::Texture2D& t) {
    using namespace engine::shape_painter;
    const engine::Color skin = engine::Color::FromHex("#FDE2C4");
    const engine::Color ink = engine::Color::FromHex("#1F2937");
    Circle(t, {80, 80}, 79, backdrop, 6, engine::Color::White());
    Circle(t, {80, 88}, 44, skin);
    Circle(t, {64, 96}, 6, ink);
    Circle(t, {96, 96}, 6, ink);
    RoundedRect(t, {62, 64, 36, 10}, 5, ink);
    // Shoulders in a white shirt.
    RoundedRect(t, {30, 6, 100, 40}, 20, engine::Color::FromHex("#F8FAFC"));
  });
}

}  // namespace

std::shared_ptr<engine::Sprite> LoadPortrait(const std::string& portrait) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> painted;
  auto& kept = painted[portrait];
  if (!kept) kept = Paint(portrait);
  return kept;
}

}  // namespace meta
