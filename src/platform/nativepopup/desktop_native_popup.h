#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/android/java_class.h"

namespace platform {

// Desktop stand-in for the maker's "com.calmorren.NativePopup". Alerts
// stack like system dialogs: the newest is on top and is the one answered.
// An answer reaches "NativePopupAndroidCallback" on the next frame. With
// --native-popup-answer=yes|no every alert is answered so; otherwise a
// person (through the alert window) or a test answers.
class DesktopNativePopup final : public engine::android::JavaClass {
 public:
  static constexpr const char* kClassName = "com.calmorren.NativePopup";
  static constexpr const char* kCallbackObject = "NativePopupAndroidCallback";

  struct Alert {
    std::string title;
    std::string message;
    std::string yes;
    std::optional<std::string> no;
  };

  DesktopNativePopup();  // automatic answer from the launch arguments
  explicit DesktopNativePopup(std::optional<bool> automaticAnswer);

  // The alerts on screen, oldest first.
  [[nodiscard]] const std::vector<Alert>& open() const { return open_; }
  // Every alert ever shown, in order.
  [[nodiscard]] const std::vector<Alert>& shown() const { return shown_; }
  // Answers the alert on top; false when none is open.
  bool Answer(bool yes);
  // Called with each alert as it opens (the alert window draws it).
  void OnOpened(std::function<void(const Alert&)> handler) { opened_ = std::move(handler); }

 private:
  std::optional<bool> automaticAnswer_;
  std::vector<Alert> open_;
  std::vector<Alert> shown_;
  std::function<void(const Alert&)> opened_;
};

}  // namespace platform
