#pragma once

#include "devtools/api/i_debug_level_switching_service.h"
#include "level/api/i_chapter_service.h"
#include "meta/api/i_user_progression.h"

namespace devtools {

// Sets the player's progress so that the next level played is the current
// one plus the step, never before the first; the catalogue's size bounds
// the level progress.
class DebugLevelSwitchingService final : public IDebugLevelSwitchingService {
 public:
  DebugLevelSwitchingService(meta::IUserProgression& userProgression, level::IChapterService& chapterService)
      : userProgression_(userProgression), chapterService_(chapterService) {}

  void SwitchLevel(int delta) override;

 private:
  meta::IUserProgression& userProgression_;
  level::IChapterService& chapterService_;
};

}  // namespace devtools
