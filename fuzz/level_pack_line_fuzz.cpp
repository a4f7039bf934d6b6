// Any level-pack line is a record or refused with a reason; a record is a
// playable level or refused with a reason; a playable level written back to
// a line reads as the same level. Whole packs are refused the same way.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "meta/chapters/layout_csv.h"
#include "meta/chapters/level_pack_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using meta::chapters::LevelPackFormatError;
  // The bottle views the game ships.
  const level::LevelConfigValidator validator(4);
  try {
    const auto record = meta::chapters::ParseLevelPackLine(text);
    const auto level = meta::chapters::ToPlayableLevel(record, validator);
    const auto line = meta::chapters::WriteLevelPackLine(meta::chapters::MakeLevelPackRecord(level, record.Number));
    if (meta::chapters::ToPlayableLevel(meta::chapters::ParseLevelPackLine(line), validator) != level) std::abort();
  } catch (const LevelPackFormatError&) {
  }
  try {
    std::istringstream in{std::string(text)};
    meta::chapters::CheckLevelPack(in, 1, 2, validator);
  } catch (const LevelPackFormatError&) {
  }
  return 0;
}
