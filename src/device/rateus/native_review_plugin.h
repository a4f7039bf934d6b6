#pragma once

#include <functional>

namespace Calmorren::Popups::RateUs {

// Starts the system's in-app review flow; the callback runs once the flow
// is done (whether a form was shown is the system's decision).
class INativeReviewPlugin {
 public:
  virtual ~INativeReviewPlugin() = default;
  virtual void RequestReview(std::function<void()> completeCallback) = 0;
};

// Over "com.calmorren.review.NativeReview": each request answers to its own
// "NativeReviewCallback" object, destroyed when the flow completes.
class AndroidNativeReviewPlugin final : public INativeReviewPlugin {
 public:
  static constexpr const char* kClassName = "com.calmorren.review.NativeReview";
  static constexpr const char* kCallbackObject = "NativeReviewCallback";
  static constexpr const char* kCallbackMethod = "OnComplete";

  // A failing native call reaches the caller; the instance and the
  // request's callback object are let go.
  void RequestReview(std::function<void()> completeCallback) override;
};

}  // namespace Calmorren::Popups::RateUs
