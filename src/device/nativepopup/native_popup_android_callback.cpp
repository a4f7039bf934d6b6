#include "device/nativepopup/native_popup_android_callback.h"

#include <algorithm>

#include "engine/android/native_message_receiver.h"

namespace Calmorren::NativePopup {
namespace {

void Complete(std::vector<NativePopupAndroidCallback::Pending>& pending, bool result) {
  if (pending.empty()) return;
  const auto newest = pending.back().answer;
  pending.pop_back();
  newest.TrySetResult(result);
}

}  // namespace

NativePopupAndroidCallback::NativePopupAndroidCallback() {
  auto& receiver = engine::android::CreateCallbackObject(kObjectName);
  const std::weak_ptr<std::vector<Pending>> pending = _pending;
  const auto answer = [pending](bool result) {
    return [pending, result](const std::string&) {
      if (const auto alive = pending.lock()) Complete(*alive, result);
    };
  };
  receiver.On("OnOkAction", answer(true));
  receiver.On("OnCancelAction", answer(false));
}

std::pair<std::uint64_t, engine::Task<bool>> NativePopupAndroidCallback::Push() {
  const auto& pending = _pending->emplace_back(Pending{++_lastId, {}});
  return {pending.id, pending.answer.GetTask()};
}

void NativePopupAndroidCallback::Withdraw(std::uint64_t id) {
  std::erase_if(*_pending, [id](const Pending& entry) { return entry.id == id; });
}

void NativePopupAndroidCallback::ProvidePopupResult(bool result) { Complete(*_pending, result); }

}  // namespace Calmorren::NativePopup
