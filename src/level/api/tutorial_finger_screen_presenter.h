#pragma once

#include <optional>

#include "engine/async/task.h"
#include "engine/runtime/math.h"
#include "level/api/sorting_data.h"

namespace level {

// The tutorial finger overlay (one shared screen).
class TutorialFingerScreenPresenter {
 public:
  virtual ~TutorialFingerScreenPresenter() = default;
  // Places the finger at the screen point of `worldPosition`, applies the
  // sorting data when given and opens the screen; completes once it is open.
  virtual engine::Task<> Show(engine::Vector3 worldPosition, std::optional<SortingData> sorting) = 0;
  // Closes and releases the screen if it exists.
  virtual void Hide() = 0;
  // Between a completed Show and the next Hide.
  [[nodiscard]] virtual bool IsOpened() const = 0;
};

}  // namespace level
