#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/android/java_class.h"

namespace platform {

// Desktop stand-in for the maker's "com.calmorren.review.NativeReview":
// "newInstance" gives a handle passed first to "RequestReview"(handle,
// object, method) and "release"(handle). The flow reports completion to the
// named object on the next frame, unless --review-silent=1 (or a test)
// keeps it from answering.
class DesktopNativeReview final : public engine::android::JavaClass {
 public:
  static constexpr const char* kClassName = "com.calmorren.review.NativeReview";

  DesktopNativeReview();  // silence from the launch arguments
  explicit DesktopNativeReview(bool silent);

  [[nodiscard]] int requests() const { return requests_; }
  // Instances made and not released.
  [[nodiscard]] const std::set<std::int64_t>& live() const { return live_; }

 private:
  bool silent_;
  int requests_ = 0;
  std::int64_t lastInstance_ = 0;
  std::set<std::int64_t> live_;
};

}  // namespace platform
