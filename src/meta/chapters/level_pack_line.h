#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "level/api/level_config.h"
#include "level/api/level_config_validator.h"
#include "meta/chapters/chapters_level_config.h"

namespace meta::chapters {

// The record of one level-pack line; throws LevelPackFormatError for text
// that is too large, no JSON or no record.
Game::Chapters::Generated::LevelConfig ParseLevelPackLine(std::string_view line);
// Compact JSON, no line feed.
std::string WriteLevelPackLine(const Game::Chapters::Generated::LevelConfig& record);

// The record of level `number`: its layout text, its Guid as content hash,
// in the bank of the built-in levels (1).
Game::Chapters::Generated::LevelConfig MakeLevelPackRecord(const Game::Configs::LevelConfig& level, int number);
// The levels in order, the first numbered `from`: one line each, each
// ending in a line feed.
std::string WriteLevelPack(const std::vector<Game::Configs::LevelConfig>& levels, int from);

// The level a record describes, checked by the validator the game checks
// any level with; its Guid is the record's content hash. Throws
// LevelPackFormatError for a layout of another version, an unreadable layout
// or a level that cannot be played.
Game::Configs::LevelConfig ToPlayableLevel(const Game::Chapters::Generated::LevelConfig& record,
                                           const level::LevelConfigValidator& validator);

// The most bytes a pack of levels `from` to `to` holds: a line of the
// largest level text for each; 0 when `to` is below `from`.
std::uint64_t MaxLevelPackBytes(int from, int to);

// A whole pack of levels `from` to `to`, read from `in` a line at a time:
// exactly one line per level (a last line feed is allowed), each a playable
// record of its own number. Throws LevelPackFormatError naming the first bad
// line, before reading on past a line longer than a level holds.
void CheckLevelPack(std::istream& in, int from, int to, const level::LevelConfigValidator& validator);

}  // namespace meta::chapters
