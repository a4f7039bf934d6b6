#pragma once

#include <cstdint>
#include <memory>

namespace Calmorren::HapticFeedback {

// A playable shape; held as a shared pointer, null meaning none.
class IHapticShape {
 public:
  virtual ~IHapticShape() = default;
};

// A shape registered with the native side, known there by its id.
class NativeCachedShape final : public IHapticShape {
 public:
  NativeCachedShape(std::int32_t id) : id(id) {}  // NOLINT: converts from an id like the native handle does
  operator std::int32_t() const { return id; }    // NOLINT

  std::int32_t id;
};

}  // namespace Calmorren::HapticFeedback
