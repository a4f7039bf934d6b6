#include "devtools/debug_level_switching_service.h"

namespace devtools {

void DebugLevelSwitchingService::SwitchLevel(int delta) {
  const int target = userProgression_.CurrentLevelNumber() - 1 + delta;
  userProgression_.SetLevelProgress(target, chapterService_.TotalLevelCount());
  userProgression_.SetFinishedLevels(target);
}

}  // namespace devtools
