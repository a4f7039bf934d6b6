#pragma once

namespace Calmorren::GoogleCMP {

// The consent plug-in's calls; its answers arrive as messages to
// "GoogleCMPCallback".
class IGoogleCMP {
 public:
  virtual ~IGoogleCMP() = default;
  virtual bool ValidateIntegration() = 0;
  virtual bool ConsentRequired() = 0;
  virtual void ShowPopup() = 0;
  virtual bool RequestConsentInfoUpdateFinished() = 0;
};

}  // namespace Calmorren::GoogleCMP
