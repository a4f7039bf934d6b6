/*
 * Answers the consent plug-in's Java calls from an Outcome and tracks whether a form is open.
 * Queries read the Outcome directly, while the form's result travels as a message on the next
 * frame. Showing the popup opens the form, and CloseForm ends it, either at once with a preset TC
 * string or later through AnswerForm. Each Java call is also logged by name in calls_.
 */
#include "platform/consent/desktop_google_cmp_plugin.h"

#include <utility>

#include "engine/android/native_message_receiver.h"
#include "engine/runtime/application.h"

namespace platform {
namespace {

// Only the exact text "0" reads as false; another value, even "no", reads as true. The fallback
// applies when the argument is absent.
bool Flag(const char* name, bool fallback) {
  const auto value = engine::Application::CommandLineValue(name);
  return value ? *value != "0" : fallback;
}

DesktopGoogleCmpPlugin::Outcome FromLaunchArguments() {
  DesktopGoogleCmpPlugin::Outcome outcome;
  outcome.integrationValid = Flag("cmp-valid", true);
  outcome.consentRequired = Flag("cmp-required", true);
  // A silent form leaves tcString empty, which keeps the form open; cmp-tcstring then has no
  // effect.
  if (!Flag("cmp-silent", false))
    outcome.tcString =
        engine::Application::CommandLineValue("cmp-tcstring").value_or(DesktopGoogleCmpPlugin::kAcceptAllTcString);
  return outcome;
}

}  // namespace

// Version 2, purposes 1-10 consented, no vendors.
const char* const DesktopGoogleCmpPlugin::kAcceptAllTcString = "CBlU_EABlU_EAEsABBENCWEgAP_AAAAAAAAAAAAAAAAA";
const char* const DesktopGoogleCmpPlugin::kRejectAllTcString = "CBlU_EABlU_EAEsABBENCWEgAAAAAAAAAAAAAAAAAAAA";

DesktopGoogleCmpPlugin::DesktopGoogleCmpPlugin() : DesktopGoogleCmpPlugin(FromLaunchArguments()) {}

DesktopGoogleCmpPlugin::DesktopGoogleCmpPlugin(Outcome outcome) : JavaClass(kClassName), outcome_(std::move(outcome)) {
  DefineQuery("validateIntegration", &Outcome::integrationValid);
  DefineQuery("getConsentRequired", &Outcome::consentRequired);
  DefineQuery("getRequestConsentInfoUpdateFinished", &Outcome::updateFinished);
  Define("showCMPPopup", [this](std::span<const engine::android::JavaValue>) -> engine::android::JavaValue {
    calls_.emplace_back("showCMPPopup");
    formOpen_ = true;
    // Must come before the automatic answer: this handler may register the close handler that
    // CloseForm is about to run.
    if (opened_) opened_();
    if (outcome_.tcString) CloseForm(*outcome_.tcString);
    return {};
  });
}

void DesktopGoogleCmpPlugin::FinishConsentInfoUpdate() {
  // Set before the message is queued, so a receiver that queries again on its arrival gets true.
  outcome_.updateFinished = true;
  engine::android::SendMessageNextFrame(kCallbackObject, "OnRequestConsentInfoUpdateFinished", "true");
}

bool DesktopGoogleCmpPlugin::AnswerForm(bool consent) {
  if (!formOpen_) return false;
  CloseForm(consent ? kAcceptAllTcString : kRejectAllTcString);
  return true;
}

void DesktopGoogleCmpPlugin::CloseForm(const std::string& tcString) {
  // Cleared first, so an AnswerForm call made from the close handler returns false instead of
  // closing twice.
  formOpen_ = false;
  engine::android::SendMessageNextFrame(kCallbackObject, "OnFormPresentationFinished", tcString);
  // Emptied before the call, so the handler runs once and can register a new one without
  // overwriting itself while running.
  if (auto closed = std::exchange(closed_, nullptr)) closed();
}

void DesktopGoogleCmpPlugin::DefineQuery(const char* method, bool Outcome::*answer) {
  // The member pointer is read at call time, so later changes through outcome() show in the next
  // answer. The name is kept as a pointer and must outlive the plug-in, as the string literals
  // passed here do.
  Define(method, [this, method, answer](std::span<const engine::android::JavaValue>) -> engine::android::JavaValue {
    calls_.emplace_back(method);
    return outcome_.*answer;
  });
}

}  // namespace platform
