#pragma once

#include "engine/runtime/event.h"

namespace Calmorren::AppInfo {

enum class GdprConsentStatus : int { NotDetermined = 0, Accepted = 1, Denied = 2 };

// The player's GDPR consent, kept per install.
class IDataRegulationsInfoProvider {
 public:
  using GdprConsentStatusChangedEvent = engine::Event<GdprConsentStatus>;

  virtual ~IDataRegulationsInfoProvider() = default;
  // Raised after every write of the status, also an unchanged one.
  virtual GdprConsentStatusChangedEvent& GdprConsentStatusChanged() = 0;
  [[nodiscard]] virtual AppInfo::GdprConsentStatus GdprConsentStatus() const = 0;
  virtual void AcceptGdprConsent() = 0;
  virtual void DenyGdprConsent() = 0;
};

}  // namespace Calmorren::AppInfo
