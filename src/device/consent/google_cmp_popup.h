/*
 * Declares the popup that asks for consent at start-up. It narrows the base popup's counting and
 * showing rules with the manager's answers, and ties together the form, the recorder of the
 * decision and analytics.
 */
#pragma once

#include <memory>

#include "analytics/api/i_analytics.h"
#include "device/api/i_google_cmp_manager.h"
#include "device/popups/popup.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Popups::GoogleCmp {

struct GoogleCmpPopupConstants {
  static constexpr const char* PopupName = "Google_CMP";
  // Goes out with both the view event and the consent event, so changing it changes both.
  static constexpr const char* GdprPopupType = "google_cmp_popup";
};

// The start-up consent form: counted only while consent is required,
// shown only when the plug-in is set up.
class GoogleCmpPopup final : public Popup {
 public:
  GoogleCmpPopup(std::shared_ptr<Data::IDataSource<PopupTriggerConfig>> config,
                 std::shared_ptr<Analytics::IAnalytics> analytics,
                 std::shared_ptr<GoogleCMP::IGdprConsentRecorder> dataRegulations,
                 std::shared_ptr<GoogleCMP::IGoogleCmpManager> manager, Logging::ILoggerFactory& loggerFactory);

  [[nodiscard]] std::string Name() const override { return GoogleCmpPopupConstants::PopupName; }
  // The base rule is asked first; a start that it refuses never reaches the manager.
  bool ShouldIncrementAppStartCount(std::int32_t appStartCount) override;
  bool ShouldShow(const TriggerCondition& condition) override;
  // Finishes after the decision has been recorded. The source appears only in the log lines, not
  // in the analytics events.
  engine::Task<> Show(std::string source) override;

 protected:
  [[nodiscard]] const Logging::ILogger<>& Logger() const override { return *_logger; }

 private:
  std::shared_ptr<Analytics::IAnalytics> _analytics;
  std::shared_ptr<GoogleCMP::IGdprConsentRecorder> _dataRegulations;
  std::shared_ptr<GoogleCMP::IGoogleCmpManager> _manager;
  std::shared_ptr<Logging::ILogger<>> _logger;
};

}  // namespace Calmorren::Popups::GoogleCmp
