#pragma once

namespace app {

// The device's top inset that screens keep clear of.
class UiSafeAreaService {
 public:
  virtual ~UiSafeAreaService() = default;
  // The top inset in screen pixels.
  [[nodiscard]] virtual float GetOffset() const = 0;
};

}  // namespace app
