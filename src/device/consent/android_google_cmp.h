/*
 * Declares the Android side of the consent plug-in interface: a class without fields, whose calls
 * all go to the Java class in kClassName.
 */
#pragma once

#include "device/consent/i_google_cmp.h"

namespace Calmorren::GoogleCMP {

// Static calls of "com.calmorren.googlecmp.GoogleCMPPlugin".
class AndroidGoogleCMP final : public IGoogleCMP {
 public:
  static constexpr const char* kClassName = "com.calmorren.googlecmp.GoogleCMPPlugin";

  bool ValidateIntegration() override;
  bool ConsentRequired() override;
  void ShowPopup() override;
  bool RequestConsentInfoUpdateFinished() override;
};

}  // namespace Calmorren::GoogleCMP
