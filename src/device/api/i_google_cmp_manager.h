#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/async/task.h"

namespace Calmorren::GoogleCMP {

// GDPR consent through the consent-management platform's form; the TC
// string it answers is kept for the run.
class IGoogleCmpManager {
 public:
  virtual ~IGoogleCmpManager() = default;
  [[nodiscard]] virtual std::optional<std::string> TransparencyConsentString() const = 0;
  [[nodiscard]] virtual bool HasConsent() const = 0;
  [[nodiscard]] virtual std::int32_t PurposesConsentsCount() const = 0;
  virtual bool ConsentRequired() = 0;
  virtual bool ValidateIntegration() = 0;
  // Shows the form once per run; later calls finish at once.
  virtual engine::Task<> ShowPopup() = 0;
};

// Where the user's GDPR decision is persisted (the data-regulations record;
// the composition root adapts it).
class IGdprConsentRecorder {
 public:
  virtual ~IGdprConsentRecorder() = default;
  virtual void AcceptGdprConsent() = 0;
  virtual void DenyGdprConsent() = 0;
};

}  // namespace Calmorren::GoogleCMP
