#include "devtools/debug_level_switching_service.h"

#include <algorithm>

namespace devtools {

void DebugLevelSwitchingService::SwitchLevel(int delta) {
  // Before the first level there is none to go to: progress never drops
  // below nothing won.
  const int target = std::max(0, userProgression_.CurrentLevelNumber() - 1 + delta);
  userProgression_.SetLevelProgress(target, chapterService_.TotalLevelCount());
  userProgression_.SetFinishedLevels(target);
}

}  // namespace devtools
