#pragma once

#include <memory>

#include "device/api/i_native_popup.h"
#include "device/nativepopup/native_popup_android_callback.h"

namespace Calmorren::NativePopup {

// Alerts drawn by "com.calmorren.NativePopup"; every instance made by one
// factory shares its callback object.
class AndroidNativePopup final : public INativePopup {
 public:
  static constexpr const char* kClassName = "com.calmorren.NativePopup";

  explicit AndroidNativePopup(std::shared_ptr<NativePopupAndroidCallback> callback) : _callback(std::move(callback)) {}

  // A failing native call reaches the caller and leaves nothing pending.
  engine::Task<bool> ShowPopup(std::string title, std::string message, std::string yesButtonText,
                               std::optional<std::string> noButtonText) override;

 private:
  std::shared_ptr<NativePopupAndroidCallback> _callback;
};

// Makes the native popups of the run; the callback object comes with the
// first one.
class NativePopupFactory {
 public:
  std::shared_ptr<INativePopup> Create();

 private:
  std::shared_ptr<NativePopupAndroidCallback> _callback;
};

}  // namespace Calmorren::NativePopup
