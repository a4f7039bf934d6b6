/*
 * Runs one visit to the settings popup, from fetching the screen to destroying it. Enter fills in
 * the texts, subscribes to the link buttons and opens the screen; Exit undoes this in reverse and
 * does nothing without a screen. In between, taps lead to the help centre or to a web page.
 */
#include "meta/settings/settings_meta_screen_presenter.h"

#include <exception>

#include <fmt/format.h>

#include "engine/runtime/application.h"
#include "engine/runtime/log.h"

namespace meta {

using Base = app::BaseSettingsScreenPresenter<SettingsMetaScreen>;
using Presenter = app::ISettingsMetaScreenPresenter;

// The relays capture `this`, so the presenter has to stay at the address where it was constructed.
SettingsMetaScreenPresenter::SettingsMetaScreenPresenter(flow::AssetSource<SettingsMetaScreen>& settingsScreenHandle,
                                                         const SettingsMetaScreenServices& services,
                                                         std::optional<SettingsLinks> links)
    : BaseSettingsScreenPresenter(services.camera, services.debugService, services.audio, services.appInfoProvider,
                                  services.haptics),
      settingsScreenHandle_(settingsScreenHandle),
      appInfoProvider_(services.appInfoProvider),
      zendeskService_(services.zendeskService),
      links_(std::move(links)),
      closeRelay_(Base::CloseClicked.Subscribe([this] { Presenter::CloseClicked.Raise(); })),
      changedRelay_(Base::AppSettingsChanged.Subscribe(
          [this](const app::AppSettingsData& data) { Presenter::AppSettingsChanged.Raise(data); })) {}

engine::Task<> SettingsMetaScreenPresenter::Enter() {
  SettingsMetaScreen* screen = co_await settingsScreenHandle_.GetInstanceAsync(flow::AssetScope::Singleton);
  screenInstance_ = screen;
  // Version 1.4.0 with build 212 shows as "1.4.0 (212)".
  screen->SetVersion(fmt::format("{} ({})", appInfoProvider_.AppVersion().ToString(), appInfoProvider_.BuildNumber()));
  screen->SetIdfv(appInfoProvider_.Idfv());
  // Subscribed before the screen opens, so its first tap already has a handler.
  helpCenter_ = screen->HelpCenterClicked.Subscribe([this] { OnHelpCenterClicked(); });
  terms_ = screen->TermsAndConditionsClicked.Subscribe([this] { OnTermsAndConditionsClicked(); });
  privacy_ = screen->PrivacyPolicyClicked.Subscribe([this] { OnPrivacyPolicyClicked(); });
  InitializeScreen();
  screen->Open(false);
}

engine::Task<> SettingsMetaScreenPresenter::Exit() {
  if (ScreenInstance() == nullptr) co_return;
  // Dropped before the wait below, so link taps made while the screen closes do nothing.
  helpCenter_.Reset();
  terms_.Reset();
  privacy_.Reset();
  co_await CleanupScreenAsync();
  // Comes after the cleanup, which still needs the screen.
  settingsScreenHandle_.DestroyInstance();
}

void SettingsMetaScreenPresenter::OnHelpCenterClicked() {
  ButtonFeedback();
  // Not awaited: the click handler returns at once and Exit doesn't wait for the help centre.
  zendeskService_.OpenHelpCenter().Forget();
}

void SettingsMetaScreenPresenter::Open(const std::string& url) {
  // Empty here means the links were not loaded, as SettingsLinks::Load gives no value when either
  // address is empty.
  if (url.empty()) {
    engine::Log::Error("Settings: no address to open");
    return;
  }
  // A failure to open the page ends in the log and doesn't escape into the button's click event.
  try {
    engine::Application::OpenURL(url);
  } catch (const std::exception& error) {
    engine::Log::Error("Settings: could not open " + url + ": " + error.what());
  }
}

}  // namespace meta
