#include "device/nativepopup/android_native_popup.h"

#include "engine/android/android_java_class.h"

namespace Calmorren::NativePopup {

engine::Task<bool> AndroidNativePopup::ShowPopup(std::string title, std::string message, std::string yesButtonText,
                                                 std::optional<std::string> noButtonText) {
  auto [id, answer] = _callback->Push();
  try {
    const engine::android::AndroidJavaClass alert(kClassName);
    alert.CallStatic("ShowPopup", title, message, yesButtonText, noButtonText);
  } catch (...) {
    _callback->Withdraw(id);
    throw;
  }
  return answer;
}

std::shared_ptr<INativePopup> NativePopupFactory::Create() {
  if (!_callback) _callback = std::make_shared<NativePopupAndroidCallback>();
  return std::make_shared<AndroidNativePopup>(_callback);
}

}  // namespace Calmorren::NativePopup
