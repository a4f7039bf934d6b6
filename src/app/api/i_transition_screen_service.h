#pragma once

#include "engine/async/task.h"

namespace app {

// The full-screen cover shown while the application changes scene. The
// state that leaves opens it; the state that arrives closes it.
class ITransitionScreenService {
 public:
  virtual ~ITransitionScreenService() = default;
  // Opens with a random loading picture; completes once shown at least 0.5 s.
  virtual engine::Task<> OpenTransitionScreen() = 0;
  // Opens with the splash-to-menu picture, under the same minimum.
  virtual engine::Task<> OpenSplashToMenuTransitionScreen() = 0;
  // Does nothing while nothing is open or a close is running.
  virtual engine::Task<> CloseTransitionScreen() = 0;
  [[nodiscard]] virtual bool IsTransitionFinished() const = 0;
};

}  // namespace app
