/*
 * Turns the plug-in's callback messages into results that a coroutine can await. The handlers
 * complete two sources in the shared answers; ShowPopup waits first for the info update, then for
 * the form, and stores the form's string. PurposesConsentsCount parses that string anew on each
 * call, so it gives 0 until ShowPopup has stored one.
 */
#include "device/consent/google_cmp_manager.h"

#include "device/consent/tc_string.h"
#include "engine/android/native_message_receiver.h"
#include "engine/runtime/log.h"

namespace Calmorren::GoogleCMP {

std::int32_t GoogleCmpManager::PurposesConsentsCount() const {
  const auto parsed = ParseTcString(_answers->tcString.value_or(""));
  if (parsed.core) return parsed.core->PurposesConsentsCount();
  engine::Log::Warning("[KVRSDK][GoogleCMP] Exception during TCString parsing: " + parsed.error);
  return 0;
}

bool GoogleCmpManager::ConsentRequired() {
  EnsureCallbackObject();
  return _plugin->ConsentRequired();
}

engine::Task<> GoogleCmpManager::ShowPopup() {
  // No shared copy of the answers in this frame: they own the awaits, and
  // a pending form must not keep itself alive.
  EnsureCallbackObject();
  co_await _answers->consentInfoUpdated.GetTask();
  // Once the form has answered, a later call skips the plug-in and takes the same answer again.
  if (!_answers->formPresented.IsCompleted()) _plugin->ShowPopup();
  _answers->tcString = co_await _answers->formPresented.GetTask();
}

void GoogleCmpManager::EnsureCallbackObject() {
  if (_callbackCreated) return;
  _callbackCreated = true;
  auto& receiver = engine::android::CreateCallbackObject("GoogleCMPCallback");
  // The handlers hold a weak reference, so a message that arrives after the manager is gone is
  // logged and otherwise ignored.
  const std::weak_ptr<Answers> answers = _answers;
  receiver.On("OnRequestConsentInfoUpdateFinished", [answers](const std::string& value) {
    engine::Log::Info("[KVRSDK][GoogleCMP] OnRequestConsentInfoUpdateFinished: " + value);
    if (const auto alive = answers.lock()) alive->consentInfoUpdated.TrySetResult(true);
  });
  receiver.On("OnFormPresentationFinished", [answers](const std::string& value) {
    engine::Log::Info("[KVRSDK][GoogleCMP] OnFormPresentationFinished: \"" + value + "\"");
    if (const auto alive = answers.lock()) alive->formPresented.TrySetResult(value);
  });
  // An update finished before the object existed reached nobody.
  if (_plugin->RequestConsentInfoUpdateFinished()) _answers->consentInfoUpdated.TrySetResult(true);
}

}  // namespace Calmorren::GoogleCMP
