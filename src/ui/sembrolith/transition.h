#pragma once

#include "ui/sembrolith/state.h"

namespace CalMorren::Sembrolith {

// A step queued on a group: started once, ticked until it completes.
class Transition {
 public:
  enum class Progress { NotStarted = 0, InProgress = 1, Complete = 2 };

  virtual ~Transition() = default;

  [[nodiscard]] Progress CurrentProgress() const { return progress_; }
  void Begin() {
    progress_ = Progress::InProgress;
    Start();
  }
  void Tick(float deltaTime) { Tick(TickInfo{deltaTime, false}); }
  virtual void Tick(const TickInfo& /*info*/) {}

 protected:
  virtual void Start() = 0;
  void Complete() { progress_ = Progress::Complete; }

 private:
  Progress progress_ = Progress::NotStarted;
};

}  // namespace CalMorren::Sembrolith
