/*
 * Runs the consent form as a popup: decides whether it is due, shows it through the manager and
 * records the outcome. Show suspends until the manager's form is done and only then reads the
 * consent, which goes to the recorder as accepted or denied.
 */
#include "device/consent/google_cmp_popup.h"

namespace Calmorren::Popups::GoogleCmp {

GoogleCmpPopup::GoogleCmpPopup(std::shared_ptr<Data::IDataSource<PopupTriggerConfig>> config,
                               std::shared_ptr<Analytics::IAnalytics> analytics,
                               std::shared_ptr<GoogleCMP::IGdprConsentRecorder> dataRegulations,
                               std::shared_ptr<GoogleCMP::IGoogleCmpManager> manager,
                               Logging::ILoggerFactory& loggerFactory)
    : Popup(std::move(config)),
      _analytics(std::move(analytics)),
      _dataRegulations(std::move(dataRegulations)),
      _manager(std::move(manager)),
      _logger(loggerFactory.GetLogger(Logging::Tags{"KVRSDK", "Popups"})) {}

bool GoogleCmpPopup::ShouldIncrementAppStartCount(std::int32_t appStartCount) {
  return Popup::ShouldIncrementAppStartCount(appStartCount) && _manager->ConsentRequired();
}

// The checks short-circuit: the manager is asked whether consent is required only if the
// integration is valid and the base popup's condition holds.
bool GoogleCmpPopup::ShouldShow(const TriggerCondition& condition) {
  if (!_manager->ValidateIntegration() || !Popup::ShouldShow(condition)) return false;
  const bool required = _manager->ConsentRequired();
  Write(Logger().Info(), std::string("ConsentRequired: ") + (required ? "True" : "False"));
  return required;
}

engine::Task<> GoogleCmpPopup::Show(std::string source) {
  Write(Logger().Info(), "GoogleCmpPopup.Show(" + source + ")");
  // Sent before the wait, so a view is reported even if the form is never answered.
  _analytics->SendGdprViewEvent(GoogleCmpPopupConstants::GdprPopupType);
  co_await _manager->ShowPopup();
  // With GoogleCmpManager one consented purpose is enough for true, while an unreadable string
  // counts 0 purposes and ends as a denial.
  const bool consent = _manager->HasConsent();
  Write(Logger().Info(), "GoogleCmpPopup.Show(" + source + ") Consent: " + (consent ? "True" : "False"));
  if (consent) {
    _dataRegulations->AcceptGdprConsent();
    _analytics->SendGoogleCmpGdprConsentEvent(GoogleCmpPopupConstants::GdprPopupType,
                                              _manager->TransparencyConsentString().value_or(""));
  } else {
    _dataRegulations->DenyGdprConsent();
  }
}

}  // namespace Calmorren::Popups::GoogleCmp
