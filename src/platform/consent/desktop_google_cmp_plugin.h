#pragma once

#include <functional>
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
// --cmp-tcstring=<text>, --cmp-silent=1 for a form that does not answer
// by itself) and can be changed by tests. A form without an automatic
// answer stays open until AnswerForm (a person, through the form window).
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
  // The same with no purpose consented.
  static const char* const kRejectAllTcString;

  DesktopGoogleCmpPlugin();  // outcome from the launch arguments
  explicit DesktopGoogleCmpPlugin(Outcome outcome);

  Outcome& outcome() { return outcome_; }
  // Finishes the consent-information update: the message goes out next frame.
  void FinishConsentInfoUpdate();
  // Answers the open form with every purpose consented or none; false when
  // no form is open.
  bool AnswerForm(bool consent);
  [[nodiscard]] bool formOpen() const { return formOpen_; }
  // Called as the form opens and as it closes (the form window draws it).
  void OnFormOpened(std::function<void()> handler) { opened_ = std::move(handler); }
  void OnFormClosed(std::function<void()> handler) { closed_ = std::move(handler); }
  [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }

 private:
  void DefineQuery(const char* method, bool Outcome::*answer);
  void CloseForm(const std::string& tcString);

  Outcome outcome_;
  std::vector<std::string> calls_;
  bool formOpen_ = false;
  std::function<void()> opened_;
  std::function<void()> closed_;
};

}  // namespace platform
