#pragma once

#include <cstddef>
#include <cstdint>

// Bounds on a level record, shared by the game and the level tools: a level
// past them cannot be played or shown, so it is refused like any broken one.
namespace Game::Configs {

inline constexpr std::size_t kMaxLevelBottles = 64;
inline constexpr std::int32_t kMaxBottleCapacity = 64;
// Hidden layers, and the pours or colours that unlock a frozen or packed bottle.
inline constexpr std::int32_t kMaxLevelAmount = 64;
inline constexpr std::size_t kMaxColorOrders = 255;
// Bottle positions are world units around the board's centre (a bottle is
// about one wide). The board is scaled to fit the screen, so one far-off
// bottle would shrink every other one out of sight.
inline constexpr float kMaxLayoutCoordinate = 100.0f;
// A level file is a few kilobytes; larger text is refused before parsing.
inline constexpr std::size_t kMaxLevelTextBytes = std::size_t{1} << 20;

}  // namespace Game::Configs
