#pragma once

namespace level {

// The in-level tutorial's state.
class ITutorialService {
 public:
  virtual ~ITutorialService() = default;
  // Enabled by the remote configuration and not yet finished.
  [[nodiscard]] virtual bool IsTutorialActive() const = 0;
  // Stores "TutorialFinished" = true at once; again changes nothing.
  virtual void FinishTutorial() = 0;
};

}  // namespace level
