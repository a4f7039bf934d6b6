/*
 * Paints the reward icons in code and returns them keyed by reward type. Coins and lives reuse the
 * lobby's disc and heart, while the power-ups share a rounded badge on which each draws its own
 * white glyph.
 */
#include "meta/widgets/reward_icon_art.h"

#include <functional>

#include "engine/render/shape_painter.h"
#include "meta/api/rewards_constants.h"
#include "meta/widgets/lobby_parts.h"
#include "ui/helpers/prefab_building.h"

namespace meta::widgets {

using engine::Color;

std::map<std::string, std::shared_ptr<engine::Sprite>> PaintRewardIcons(const LobbyStyle& s) {
  const float side = 128;
  // Paints the plate first and the glyph over it. The plate is inset by 2 on each side and so
  // covers 2 to 126 of 128.
  const auto badge = [&](const std::function<void(engine::Texture2D&)>& glyph) {
    return ui::helpers::PaintedSprite(128, 128, [&](engine::Texture2D& t) {
      engine::shape_painter::RoundedRect(t, {2, 2, side - 4, side - 4}, 30, s.secondary, 6, s.secondaryEdge);
      glyph(t);
    });
  };
  const Color white = Color::White();
  return {
      {RewardsConstants::Coins, parts::Disc(side, s.coin, 12, s.coinRim)},
      {RewardsConstants::Lives, parts::Heart(side, s.life)},
      // A bottle.
      {RewardsConstants::ExtraFlask, badge([&](engine::Texture2D& t) {
         engine::shape_painter::RoundedRect(t, {44, 22, 40, 66}, 18, white);
         // The neck starts at 84 and the body ends at 88, so the overlap leaves no gap.
         engine::shape_painter::RoundedRect(t, {54, 84, 20, 22}, 6, white);
       })},
      // A turning arrow: a ring with a head.
      {RewardsConstants::Undo, badge([&](engine::Texture2D& t) {
         engine::shape_painter::Circle(t, {64, 60}, 30, Color::Clear(), 10, white);
         engine::shape_painter::RoundedRect(t, {24, 72, 30, 30}, 6, white);
       })},
      // Two crossing bars.
      {RewardsConstants::Shuffle, badge([&](engine::Texture2D& t) {
         // Discs of radius 8 step 9 along both axes, about 12.7 apart, so they merge into bars:
         // one from (32, 32) to (95, 95), the other from (32, 96) to (95, 33).
         for (int i = 0; i < 8; ++i) {
           const float f = static_cast<float>(i) * 9;
           engine::shape_painter::Circle(t, {32 + f, 32 + f}, 8, white);
           engine::shape_painter::Circle(t, {32 + f, 96 - f}, 8, white);
         }
       })},
  };
}

}  // namespace meta::widgets
