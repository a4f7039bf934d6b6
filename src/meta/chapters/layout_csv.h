#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "level/api/level_config.h"

namespace meta::chapters {

// Level-pack content that cannot be played; the message says where and why.
class LevelPackFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The version of the layout text below.
inline constexpr std::string_view kLayoutVersion = "1";
// Colour ids run from 0 to one less than the colours the bottle palette
// paints; any other id would show as an unknown colour.
inline constexpr int kLayoutColorCount = 12;

// The layout text of a level pack line: one row per item, fields separated
// by commas, rows by line feeds; a bottle's index is its place among the
// bottle rows.
//   bottle,<x>,<y>,<z>,<view id>,<capacity>,<colours bottom first, by spaces>
//   orders,<colours in serving order, by spaces>
//   need_fill,<bottle>
//   hidden,<bottle>,<amount>
//   ads,<bottle>
//   frozen,<bottle>,<amount to unlock>,<colour>
//   packet,<bottle>,<amount to unlock>
std::string WriteLayoutCsv(const Game::Configs::LevelConfig& level);
// The record of the text (Guid left empty); throws LevelPackFormatError
// naming the row for an unknown row, a missing or extra field, a field that
// is no number and a colour outside 0 to kLayoutColorCount - 1.
Game::Configs::LevelConfig ParseLayoutCsv(std::string_view text);

}  // namespace meta::chapters
