#pragma once

#include <memory>
#include <optional>
#include <string>

#include "device/api/i_google_cmp_manager.h"
#include "device/consent/i_google_cmp.h"
#include "engine/async/completion_source.h"

namespace Calmorren::GoogleCMP {

// The consent service over the plug-in. The callback object
// "GoogleCMPCallback" is made by the first consent question and kept for
// the run; the update and the form each answer once per run.
class GoogleCmpManager final : public IGoogleCmpManager {
 public:
  explicit GoogleCmpManager(std::shared_ptr<IGoogleCMP> plugin) : _plugin(std::move(plugin)) {}

  [[nodiscard]] std::optional<std::string> TransparencyConsentString() const override { return _answers->tcString; }
  [[nodiscard]] bool HasConsent() const override { return PurposesConsentsCount() > 0; }
  // 0 (with a warning) when there is no string or it cannot be read.
  [[nodiscard]] std::int32_t PurposesConsentsCount() const override;
  bool ConsentRequired() override;
  bool ValidateIntegration() override { return _plugin->ValidateIntegration(); }
  engine::Task<> ShowPopup() override;

 private:
  // Shared with the callback object's handlers, which may outlive us.
  struct Answers {
    engine::TaskCompletionSource<bool> consentInfoUpdated;
    engine::TaskCompletionSource<std::string> formPresented;
    std::optional<std::string> tcString;
  };

  void EnsureCallbackObject();

  std::shared_ptr<IGoogleCMP> _plugin;
  std::shared_ptr<Answers> _answers = std::make_shared<Answers>();
  bool _callbackCreated = false;
};

}  // namespace Calmorren::GoogleCMP
