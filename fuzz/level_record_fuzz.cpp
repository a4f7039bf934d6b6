// Any level file text is a record, refused with a reason, or a record whose
// problems the validator lists; one the game accepts writes and reads back
// unchanged. The tools' level and solution readers refuse bad text with
// their own error only.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "level/api/level_config_validator.h"
#include "level/level_config_json.h"
#include "levels/level_board.h"
#include "levels/level_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const Game::Configs::LevelConfig level = Game::Configs::ParseLevelConfig(text);
    if (level::FindLevelConfigProblems(level).empty() &&
        Game::Configs::ParseLevelConfig(Game::Configs::WriteLevelConfig(level)) != level)
      std::abort();
  } catch (const Game::Configs::LevelConfigFormatError&) {
  }
  try {
    (void)levels::ParseLevelText(text);
  } catch (const levels::LevelRecordError&) {
  }
  try {
    (void)levels::ParseSolutionText(text);
  } catch (const levels::LevelRecordError&) {
  }
  return 0;
}
