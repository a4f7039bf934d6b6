#pragma once

#include "engine/async/task.h"

namespace ads {

// What a request for a rewarded video gives back at once.
struct AdShowResult {
  // A video was shown at all.
  bool WasShown = false;
  // Completes with true when the reward was earned, false otherwise.
  engine::Task<bool> Task;
};

}  // namespace ads
