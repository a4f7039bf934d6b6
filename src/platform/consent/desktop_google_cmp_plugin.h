#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/android/java_class.h"

namespace platform {

// Desktop stand-in for the maker's consent plug-in
// "com.calmorren.googlecmp.GoogleCMPPlugin". It answers like the device:
// the consent-information update and the form's TC string arrive as
// messages to "GoogleCMPCallback" on a later frame. The outcome comes from
// the launch arguments (--cmp-required=0|1, --cmp-valid=0|1,
// --cmp-tcstring=<text>, --cmp-silent=1 for a form that never answers)
// and can be changed by tests.
class DesktopGoogleCmpPlugin final : public engine::android::JavaClass {
 public:
  static constexpr const char* kClassName = "com.calmorren.googlecmp.GoogleCMPPlugin";
  static constexpr const char* kCallbackObject = "GoogleCMPCallback";

  struct Outcome {
    bool integrationValid = true;
    bool consentRequired = true;
    // Whether the update had finished before anyone asked.
    bool updateFinished = true;
    // The form's answer; none: the form never answers.
    std::optional<std::string> tcString;
  };

  // A TC string with purposes 1 to 10 consented, the desktop's default answer.
  static const char* const kAcceptAllTcString;

  DesktopGoogleCmpPlugin();  // outcome from the launch arguments
  explicit DesktopGoogleCmpPlugin(Outcome outcome);

  Outcome& outcome() { return outcome_; }
  // Finishes the consent-information update: the message goes out next frame.
  void FinishConsentInfoUpdate();
  [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }

 private:
  void DefineQuery(const char* method, bool Outcome::*answer);

  Outcome outcome_;
  std::vector<std::string> calls_;
};

}  // namespace platform
