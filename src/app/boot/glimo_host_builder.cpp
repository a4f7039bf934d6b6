/*
 * Wires the game's services into one app::Host. Build constructs the composers one after another,
 * handing each the services that earlier ones expose, then passes the recorded list and the chosen
 * services to the host. Add both records a composer and returns it, so the order of calls in Build
 * is also the order in which the host later initialises them. Construction and initialisation are
 * separate phases, and values needed only later travel as lambdas or through a weak slot. The With
 * setters must run before Build, which reads what they stored.
 */
#include "app/boot/glimo_host_builder.h"

#include "ads/calmorren/calmorren_ad_provider.h"
#include "ads/calmorren/calmorren_ads_canvas.h"
#include "ads/core/ads_composer.h"
#include "ads/core/ads_start_up.h"
#include "ads/debug/debug_screen.h"
#include "ads/debug/debug_screen_overlay.h"
#include "ads/debug/debug_screen_prefabs.h"
#include "ads/fake/fake_ad_provider.h"
#include "ads/fake/fake_ad_screen_prefab.h"
#include "ads/max/max_ad_provider.h"
#include "ads/networks/google_ad_provider.h"
#include "ads/networks/network_adapters.h"
#include "ads/networks/publisher_signals.h"
#include "analytics/host/analytics_composer.h"
#include "analytics/host/firebase_initializer.h"
#include "analytics/host/host_analytics_records.h"
#include "analytics/telemetry/host/telemetry_composer.h"
#include "analytics/telemetry/telemetry_config.h"
#include "app/boot/game_analytic_decorators_composer.h"
#include "app/boot/host_composers.h"
#include "app/boot/lobby_at_rest.h"
#include "app/remote_config_registrars.h"
#include "backend/api/app_data.h"
#include "backend/api/remote_config_registry.h"
#include "backend/api/server_connection.h"
#include "backend/attribution/attribution_composer.h"
#include "backend/attribution/attribution_records.h"
#include "backend/crashlytics/crashlytics_composer.h"
#include "backend/gameserver/game_server_composer.h"
#include "backend/identity/advertising_id_manager.h"
#include "backend/identity/app_info_composer.h"
#include "backend/identity/debug_config.h"
#include "backend/remoteconfig/remote_config_composer.h"
#include "backend/sessions/session_composer.h"
#include "device/haptics/haptic_feedback_composer.h"
#include "device/host/popups_composer.h"
#include "device/host/push_notifications_composer.h"
#include "device/localization/i2loc_composer.h"
#include "device/localization/localization_config_info.h"
#include "device/support/zendesk_composer.h"
#include "engine/audio/audio_system.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/system_info.h"
#include "foundation/data_source_overrides_repository.h"
#include "foundation/lifecycle/app_lifecycle_composer.h"
#include "foundation/lifecycle/utilities_composer.h"
#include "foundation/persistent_data_source.h"
#include "liveops/creatives/creative_installers.h"
#include "liveops/host/live_ops_composer.h"
#include "liveops/host/live_ops_provider_composers.h"
#include "platform/adjust/adjust_sdk.h"
#include "platform/crashreport/crash_report_handler.h"
#include "platform/firebase/firebase_analytics.h"
#include "platform/firebase/firebase_crashlytics.h"
#include "platform/localization/localization_manager.h"
#include "platform/mediation/desktop_mediation.h"
#include "platform/push/local_notifications_platform.h"
#include "platform/push/notification_permission_platform.h"
#include "platform/store/desktop_store.h"
#include "platform/store/store_confirm_sheet.h"
#include "shop/purchasing/live_ops_purchasing_composer.h"
#include "shop/purchasing/purchasing_composer.h"

namespace Calmorren::Game {
namespace {

// The consent form's decision, kept by the data-regulations provider.
class GdprConsentRecorder final : public GoogleCMP::IGdprConsentRecorder {
 public:
  explicit GdprConsentRecorder(std::shared_ptr<AppInfo::IDataRegulationsInfoProvider> provider)
      : provider_(std::move(provider)) {}
  void AcceptGdprConsent() override { provider_->AcceptGdprConsent(); }
  void DenyGdprConsent() override { provider_->DenyGdprConsent(); }

 private:
  // Shared with the app-info composer that supplies it. Both decisions are forwarded straight
  // through this pointer, so it must not be null.
  std::shared_ptr<AppInfo::IDataRegulationsInfoProvider> provider_;
};

// The support desk's screen interactions as hub events.
class ZendeskAnalytics final : public Zendesk::IZendeskAnalytics {
 public:
  explicit ZendeskAnalytics(std::shared_ptr<Analytics::IAnalytics> analytics) : analytics_(std::move(analytics)) {}
  void SendScreenInteractionEvent(const std::optional<std::string>& source, const std::string& screenName,
                                  const std::string& screenElement) override {
    // The hub takes a plain string, so a missing source is sent as an empty one; the hub cannot
    // tell the two apart.
    analytics_->SendScreenInteractionEvent(source.value_or(""), screenName, screenElement);
  }

 private:
  std::shared_ptr<Analytics::IAnalytics> analytics_;
};

// What the desktop store sells, as the phone's store lists the game's
// products: every store product the catalogue prices, at the store's price.
std::vector<platform::store::DesktopStoreProduct> DesktopStoreProducts() {
  using platform::store::DesktopProductKind;
  // Each row gives the price twice, as display text and as a bare decimal with its currency, so a
  // price change must touch both: the large coin pack is "$9.99" and "9.99", its sale twin "$6.99"
  // and "6.99". The sale is a product with its own identifier, not a discount applied to the
  // regular one. Only the no-ads product is non-consumable, because it is owned once rather than
  // used up.
  return {
      {"glimo.bundle.starter", DesktopProductKind::Consumable, "$1.99", "1.99", "USD"},
      {"glimo.bundle.standard", DesktopProductKind::Consumable, "$4.99", "4.99", "USD"},
      {"glimo.coins.small", DesktopProductKind::Consumable, "$0.99", "0.99", "USD"},
      {"glimo.coins.medium", DesktopProductKind::Consumable, "$4.99", "4.99", "USD"},
      {"glimo.coins.large", DesktopProductKind::Consumable, "$9.99", "9.99", "USD"},
      {"glimo.coins.large.sale", DesktopProductKind::Consumable, "$6.99", "6.99", "USD"},
      {"glimo.piggy.bank", DesktopProductKind::Consumable, "$2.99", "2.99", "USD"},
      {"glimo.no_ads", DesktopProductKind::NonConsumable, "$2.99", "2.99", "USD"},
  };
}

// The built-in app data pointed at `serverUrl` (its signature key from the
// setting), or with every server address cleared to play offline.
AppInfo::AppData AppDataFor(const std::optional<std::string>& serverUrl) {
  // A local copy, so pointing it at another server or clearing its addresses leaves the built-in
  // data as it was.
  AppInfo::AppData data = AppInfo::AppDataProvider::GetAppData();
  // The test is for presence, not content: any string that was set takes the server branch, and
  // only a setting left at nullopt plays offline.
  if (serverUrl) {
    auto server = AppInfo::ServerConnection::ForUrl(*serverUrl);
    // The address and the signature key are replaced together, since data signed by one server
    // cannot be checked with another server's key. Both are moved out of `server`, which is not
    // used afterwards.
    data.UseServer(std::move(server.url), std::move(server.signatureKey));
  } else {
    data._serverUrlProduction.reset();
    data._serverUrlStaging.reset();
  }
  return data;
}

// Google post-bids on the mediation's price; the bidding networks follow.
std::vector<std::shared_ptr<ads::AdProvider>> MakeNetworkAdapters() {
  // Every call makes a fresh set of adapters. Build passes this function itself to the ads
  // start-up rather than its result, so the start-up decides when they are created. Keep the first
  // place for the post-bidding provider.
  return {std::make_shared<ads::GoogleAdProvider>(), std::make_shared<ads::MetaAdProvider>(),
          std::make_shared<ads::LiftoffAdProvider>(), ads::MakeInMobiAdProvider(), ads::MakeBidMachineAdProvider()};
}

// The game's sound device, which the ads stop while a full-screen ad shows.
engine::AudioSystem& SoundDevice() { return engine::PlayerLoop::Current().Service<engine::AudioSystem>(); }

// The house ads play in their built-in view.
std::shared_ptr<ads::AdProvider> MakeCalmorrenAdProvider() {
  // The view is registered before the provider is returned, so that whoever receives the provider
  // can already count on the canvas being there.
  ads::RegisterCalmorrenAdsCanvas();
  return std::make_shared<ads::CalmorrenAdProvider>();
}

}  // namespace

// Each package adds its own records to a registry that is mutable only inside this function;
// callers get it as const, so nothing can be added through the returned pointer. A package that
// gains a remote-configuration record needs its registration here, before Build hands the registry
// to the remote-configuration composer.
std::shared_ptr<const RemoteConfig::RemoteConfigRegistry> GameRegistry() {
  auto registry = std::make_shared<RemoteConfig::RemoteConfigRegistry>();
  app::RegisterGameRemoteConfigs(*registry);
  I2Loc::Proxy::Host::LocalizationConfigInfoRegistrar::RegisterRemoteConfig(*registry);
  Attribution::AttributionRecordsRegistrar::RegisterRemoteConfig(*registry);
  AppInfo::DebugConfigRegistrar::RegisterRemoteConfig(*registry);
  Host::Popups::PopupsComposer::RegisterRemoteConfigs(*registry);
  Analytics::HostAnalyticsRecordsRegistrar::RegisterRemoteConfig(*registry);
  Telemetry::TelemetryConfigRegistrar::RegisterRemoteConfig(*registry);
  ads::RegisterAdsRemoteConfigs(*registry);
  return registry;
}

Zendesk::ZendeskFieldSources SupportDeskFieldSources(std::shared_ptr<AppInfo::IAppInfoProvider> info,
                                                     std::shared_ptr<AppInfo::IDeviceInfoProvider> device) {
  // The sources are matched by position, not by name, so an entry added or moved here must follow
  // the order of ZendeskFieldSources; neighbours of the same type, such as width and height, would
  // swap without a compile error. The language code is supplied twice on purpose of that layout,
  // as the tenth and the thirteenth entry. Each lambda reads its value when called, so a ticket
  // gets the current language rather than the one at build time, and the captured pointers keep
  // the providers alive.
  return {[info] { return info->ExternalId(); },
          [info] { return info->Idfv(); },
          [] { return engine::SystemInfo::deviceModel(); },
          [info] { return info->OperatingSystem(); },
          [] { return engine::SystemInfo::TimeZoneDisplayName(); },
          [info] { return info->AdvertisingId(); },
          [device] { return device->ScreenWidth(); },
          [device] { return device->ScreenHeight(); },
          [device] { return device->Dpi(); },
          [info] { return info->CurrentLanguageCode(); },
          [info] { return info->AppVersion().ToString(); },
          [info] { return info->BuildNumber(); },
          [info] { return info->CurrentLanguageCode(); }};
}

Builder& Builder::WithHapticFeedbackComposer(std::vector<std::string> validManufacturers) {
  // Replaces the whole list rather than adding to it, so the last call before Build wins.
  hapticValidManufacturers_ = std::move(validManufacturers);
  return *this;
}

Builder& Builder::WithServer(std::optional<std::string> serverUrl) {
  // Passing nullopt clears an address set earlier and returns the builder to offline play.
  serverUrl_ = std::move(serverUrl);
  return *this;
}

// The locals are declared in dependency order: a composer can only take services from the ones
// above it, so moving a block up usually fails to compile, while moving it down silently changes
// the initialisation order. The final step moves composers_ into the host, which leaves this
// builder's list empty but keeps its server address and manufacturer list.
std::shared_ptr<app::Host> Builder::Build() {
  // Only the service is kept in a local here. The composer itself stays alive through the entry
  // that Add pushed, and the same pattern is used for most composers below.
  const auto nativePopup =
      Add("NativePopupComposer", std::make_shared<Calmorren::Host::NativePopupComposer>())->NativePopup;
  const auto lifecycle = Add("AppLifecycleComposer", std::make_shared<AppLifecycle::AppLifecycleComposer>());
  // The events object is a member of the composer, so this pointer shares the composer's ownership
  // while pointing at the member. Whoever holds the events therefore keeps the whole composer
  // alive, and no separate delete is ever attempted on the member.
  const auto lifecycleEvents =
      std::shared_ptr<AppLifecycle::ILifecycleEvents>(lifecycle, &lifecycle->LifecycleEvents());
  const auto consent =
      Add("GoogleCmpComposer", std::make_shared<Calmorren::Host::GoogleCmpComposer>())->GoogleCmpManager;
  const auto advertisingId =
      Add("AdvertisingIdComposer", std::make_shared<AdvertisingId::AdvertisingIdComposer>())->AdvertisingIdManager;
  // The composer is kept in a local, not just its services, because the logger factory below is a
  // plain reference into it and the host needs the owner again at the end.
  const auto utilities = Add("UtilitiesComposer", std::make_shared<Calmorren::Host::Utilities::UtilitiesComposer>());
  Logging::ILoggerFactory& loggers = utilities->LoggerFactory();
  const auto downloader = utilities->FileDownloader();
  const auto clock = utilities->DateTimeProvider();
  const auto haptics =
      Add("HapticFeedbackComposer",
          std::make_shared<Calmorren::Host::HapticFeedback::HapticFeedbackComposer>(loggers, hapticValidManufacturers_))
          ->HapticFeedback();
  // Comes ahead of localisation, app information and analytics because all of them take this
  // provider in their constructors.
  const auto remoteConfig = Add("RemoteConfigComposer", std::make_shared<RemoteConfig::RemoteConfigComposer>(
                                                            loggers, downloader, GameRegistry()))
                                ->RemoteConfigProvider;
  // The localisation package asks for the app's identity only once started,
  // when the app-info composer below has made it.
  // Weak: the app-info provider keeps the localisation service, which keeps this.
  auto appInfoSlot = std::make_shared<std::weak_ptr<AppInfo::IAppInfoProvider>>();
  // Localisation and app information need each other: the app-info composer takes the localisation
  // service in its constructor, while localisation wants the app's identity. The lambda breaks the
  // circle by reading the slot when it is called instead of when it is made. It captures the slot
  // by shared pointer, so the value stored there later is the one it sees.
  const auto localization = Add(
      "I2LocComposer",
      std::make_shared<Calmorren::Host::ComposerOf<Calmorren::Host::I2Loc::I2LocComposer>>(remoteConfig, [appInfoSlot] {
        // Locking gives a strong pointer for the length of this call only. It is null before the
        // slot is filled or after the provider is gone, and then a default identity is returned
        // instead of dereferencing nothing.
        const auto info = appInfoSlot->lock();
        if (!info) return Calmorren::I2Loc::Proxy::Host::LocalizationAppData{};
        return Calmorren::I2Loc::Proxy::Host::LocalizationAppData{static_cast<std::int32_t>(info->Environment()),
                                                                  info->AppId().value_or("")};
      }));
  // The composer is wrapped in ComposerOf, so the star reaches the wrapper and the arrow goes
  // through it to the real composer. The push and popups composers are unwrapped in the same way.
  const auto i2loc = (*localization)->I2LocService();
  // Owned with its composer.
  const auto localizationPackage =
      std::shared_ptr<const platform::localization::LocalizationManager>(localization, &(*localization)->Package());
  // The slot is filled right after this composer is made, while all initialisation is still to
  // come. Anything that asks for the identity before that assignment gets the default one.
  const auto appInfo = Add("AppInfoComposer", std::make_shared<AppInfo::AppInfoComposer>(
                                                  advertisingId, i2loc, remoteConfig, AppDataFor(serverUrl_)));
  *appInfoSlot = appInfo->AppInfoProvider;
  // The lobby check is passed as a function, so it is evaluated at the moment of asking rather
  // than once here. The translation lambda holds the localisation package by its owning pointer,
  // which keeps the localisation composer alive for as long as the lambda exists.
  const auto liveOpsComposer =
      Add("LiveOpsComposer",
          std::make_shared<LiveOps::LiveOpsComposer>(LiveOps::LiveOpsComposer::Needs{
              appInfo->AppInfoProvider, loggers, serverUrl_, LiveOps::CreativeDeliveryInstallers(),
              // Over the lobby only: a level, the intro, the shop or another
              // screen over the lobby is not to be interrupted.
              &app::LobbyAtRest,
              [localizationPackage](const std::string& key) { return localizationPackage->GetTranslation(key); }}));
  const auto liveOps = liveOpsComposer->LiveOps();
  // A shared set-up object that is filled in stages: localisation at once, purchasing after the
  // purchasing composer, and ads after the ad manager. Each stage has to wait until the service it
  // plugs in exists.
  const auto liveOpsDelegate = liveOpsComposer->LiveOpsProcessDelegateSetup();
  // The provider composers do all their work when made and have no
  // initialisation, so they take no place among the host's composers.
  LiveOps::LiveOpsLocalisationComposer{*liveOpsDelegate, i2loc};
  // Most of the composers below report through this hub, so it has to exist before them. Some take
  // the shared pointer and others only a reference; the host's services keep the hub alive for the
  // latter.
  const auto hub = Add("AnalyticsComposer",
                       std::make_shared<Analytics::AnalyticsComposer>(
                           loggers, appInfo->AppInfoProvider, appInfo->StartupTimeProvider, appInfo->DeviceInfoProvider,
                           remoteConfig, advertisingId, std::make_shared<platform::firebase::FirebaseAnalytics>()))
                       ->Analytics();
  // The initialiser gets a Firebase analytics object of its own, separate from the one given to
  // the analytics composer above.
  const auto crashlytics =
      Add("CrashlyticsComposer", std::make_shared<Crashlytics::CrashlyticsComposer>(
                                     loggers, appInfo->AppInfoProvider, advertisingId,
                                     Crashlytics::CrashlyticsComposer::Platform{
                                         std::make_shared<Analytics::FirebaseInitializer>(
                                             std::make_shared<platform::firebase::FirebaseAnalytics>(),
                                             loggers.GetLogger({"KVRSDK", "Crashlytics"})),
                                         std::make_shared<platform::firebase::FirebaseCrashlytics>(),
                                         std::make_shared<platform::crashreport::CrashReportHandler>()}))
          ->Crashlytics();
  // Short names for the two providers that the remaining composers and lambdas capture. Copying
  // the pointers means a lambda keeps just the provider, not the whole app-info composer by way of
  // this local.
  const auto info = appInfo->AppInfoProvider;
  const auto device = appInfo->DeviceInfoProvider;
  const auto zendesk =
      Add("ZendeskComposer", std::make_shared<Zendesk::ZendeskComposer>(SupportDeskFieldSources(info, device), loggers,
                                                                        std::make_shared<ZendeskAnalytics>(hub)))
          ->ZendeskManager();
  // The decorators receive the hub by reference, so they attach to the same hub that the other
  // composers share instead of to a copy.
  const auto metaData =
      Add("GameAnalyticDecoratorsComposer", std::make_shared<app::GameAnalyticDecoratorsComposer>(*hub))
          ->MetaDataAnalyticsSource;
  // The identity is a lambda and is read when the composer asks for it, but the server connection
  // is built on the spot from the environment as it is now. A later change of environment would
  // show in the first and not in the second.
  const auto push =
      (*Add(
           "PushNotificationsComposer",
           std::make_shared<Calmorren::Host::ComposerOf<Calmorren::Host::PushNotifications::PushNotificationsComposer>>(
               loggers,
               [info] {
                 // An app without an identifier is reported with an empty string, so the identity
                 // is always complete enough to construct.
                 return ::Calmorren::PushNotifications::Proxy::Host::PushAppIdentity{
                     info->AppId().value_or(""), info->InstallId(), info->BuildVariant()};
               },
               lifecycleEvents->ApplicationFocusEvent(), nativePopup, hub,
               AppInfo::MakeServerConnection(info->GetBaseUri(info->Environment()), &loggers, std::nullopt),
               std::make_shared<platform::push::DesktopNotificationPermission>(),
               std::make_shared<platform::push::DesktopLocalNotifications>())))
          ->PushNotifications();
  // Made before ads and the game server, which both take its session information.
  const auto sessions =
      Add("SessionComposer", std::make_shared<Sessions::SessionComposer>(lifecycleEvents, hub, clock));
  // The store signs its receipts with the key the server checks them with.
  const auto desktopStore = std::make_shared<platform::store::DesktopStore>(
      engine::PlayerLoop::Current(), DesktopStoreProducts(), Data::PersistentPath("DesktopStore/Transactions.json"),
      info->SignatureKey().value_or(""));
  // The window is attached to the same store object that the purchasing composer receives next, so
  // the sheet and the purchase flow work on one set of transactions.
  platform::store::ShowPurchasesInWindow(*desktopStore);
  // The live-ops modules are passed as getters, so each is fetched from live-ops when purchasing
  // asks for it and not while this composer is being put together. The getters hold live-ops by
  // shared pointer, which keeps it alive for those calls.
  const auto purchasing = Add(
      "PurchasingComposer",
      std::make_shared<Purchasing::PurchasingComposer>(
          loggers,
          Purchasing::PurchasingComposer::LiveOpsModules{[liveOps] { return liveOps->PurchasingCommunicationModule(); },
                                                         [liveOps] { return liveOps->ShopModule(); }},
          Purchasing::PurchasingComposer::Store{hub, desktopStore},
          Purchasing::PurchasingComposer::Environment{
              clock, Data::Overrides::DataSourceOverridesRepository::FromBuiltInResource()}));
  // Popups buy through the same facade as the shop.
  Add("LiveOpsPurchasingComposer",
      std::make_shared<Purchasing::LiveOpsPurchasingComposer>(*liveOpsDelegate, purchasing->PurchasingManager()));
  // Placed after push, consent and the native popup because it takes all three. The recorder
  // carries a consent decision back to the data-regulations provider, and the language is a lambda
  // so that it is read anew each time.
  const auto popups =
      Add("PopupsComposer",
          std::make_shared<Calmorren::Host::ComposerOf<Calmorren::Host::Popups::PopupsComposer>>(
              remoteConfig, loggers, hub, std::make_shared<GdprConsentRecorder>(appInfo->DataRegulationsInfoProvider),
              [device] { return device->LanguageCode(); }, nativePopup, i2loc, consent, push));
  // Needs the push service, so it follows push, and the game server further down needs the manager
  // it makes.
  const auto attribution = Add("AttributionComposer", std::make_shared<Attribution::AttributionComposer>(
                                                          remoteConfig, info, push, loggers, *hub,
                                                          std::make_shared<platform::adjust::AdjustSdk>()))
                               ->AttributionManager();
  // Ads come through the mediation's desktop stand-in; the factory keeps it
  // and its screen for the run.
  const auto mediation = platform::mediation::DesktopMediation::ForLaunch(engine::PlayerLoop::Current());
  // The reset and set callbacks below capture this same object, so a reset acts on exactly the
  // signals that were set. Giving each callback its own object would break that link.
  const auto signals = std::make_shared<ads::PublisherSignalsOnDemand>();
  // The testers' screens: fake ads, the ads debug screen and its overlay.
  ads::RegisterFakeAdScreenPrefab();
  ads::RegisterAdsDebugPrefabs();
  // Providers, overlay and debug screen are handed over as callables, which leaves it to the ads
  // code whether and when each one is made. The two audio callbacks look the sound device up on
  // each call instead of holding a reference, and stop and start must stay paired or the game
  // would remain silent after an ad.
  const auto ads =
      Add("AdsComposer",
          std::make_shared<ads::AdsComposer>(
              ads::AdsComposer::Needs{remoteConfig, info, lifecycleEvents, advertisingId, crashlytics,
                                      sessions->SessionInfoProvider(), downloader, clock, hub},
              ads::AdManager::Seams{
                  .providerStartUp = ads::MakeAdsStartUp(
                      ads::SystemUsedMemory,
                      {.createNetworkAdapters = MakeNetworkAdapters,
                       .createFakeAdProvider =
                           [](ads::IAdManager& manager) { return std::make_shared<ads::FakeAdProvider>(manager); },
                       .createCalmorrenAdProvider = MakeCalmorrenAdProvider}),
                  .makeMaxProvider = [mediation] { return std::make_shared<ads::MAXAdProvider>(mediation.sdk); },
                  .createDebugOverlay = ads::DebugScreenOverlayBootstrap::CreateOverlay,
                  .showDebugScreen = ads::DebugScreen::Show,
                  .stopAudioOutput = [] { SoundDevice().StopOutput(); },
                  .startAudioOutput = [] { SoundDevice().StartOutput(); },
                  .resetPublisherSignals = [signals](ads::AdManager& manager) { signals->Reset(manager); },
                  .setPublisherSignals = [signals](ads::AdManager& manager) { signals->Set(manager); }}))
          ->AdManager();
  // This temporary does its work in its constructor and is not passed to Add, so the host neither
  // times nor initialises it. It must follow the ads composer, whose manager it plugs into the
  // delegate.
  LiveOps::LiveOpsAdsComposer{*liveOpsDelegate, ads};
  const auto gameServer =
      Add("GameServerComposer",
          std::make_shared<GameServer::GameServerComposer>(GameServer::GameServerComposer::Needs{
              loggers, clock, device, info, appInfo->StartupTimeProvider, sessions->SessionInfoProvider(),
              advertisingId, remoteConfig, hub, lifecycleEvents, attribution}))
          ->GameServer();
  // Comes last because it watches services made above, the ad manager among them; it is therefore
  // also the last to be initialised.
  const auto telemetry = Add("TelemetryComposer",
                             std::make_shared<Telemetry::TelemetryComposer>(hub, ads, info, lifecycleEvents, loggers,
                                                                            appInfo->StartupTimeProvider, remoteConfig))
                             ->Telemetry();
  // Services the utilities and lifecycle composers hold as members are owned
  // with their composer.
  return std::make_shared<app::Host>(
      std::move(composers_),
      app::HostServices{
          .HapticFeedback = haptics,
          .LoggerFactory = std::shared_ptr<Logging::ILoggerFactory>(utilities, &loggers),
          .FileDownloader = downloader,
          .DateTimeProvider = clock,
          .AdManager = ads,
          .LifecycleEvents = lifecycleEvents,
          .TickableService = std::shared_ptr<Tickable::ITickableService>(lifecycle, &lifecycle->TickableService()),
          .RemoteConfigProvider = remoteConfig,
          .GoogleCmpManager = consent,
          .Analytics = hub,
          .AppInfoProvider = info,
          .DeviceInfoProvider = device,
          .DataRegulationsInfoProvider = appInfo->DataRegulationsInfoProvider,
          .StartupTimeProvider = appInfo->StartupTimeProvider,
          .PopupManager = (*popups)->PopupManager(),
          .PopupManagerDebugger = (*popups)->PopupManagerDebugger(),
          .NativePopup = nativePopup,
          .SessionService = sessions->SessionService(),
          .SessionInfoProvider = sessions->SessionInfoProvider(),
          .MetaDataAnalyticsSource = metaData,
          .I2LocService = i2loc,
          .ZendeskManager = zendesk,
          .Crashlytics = crashlytics,
          .AdvertisingIdManager = advertisingId,
          .PushNotifications = push,
          .AttributionManager = attribution,
          .GameServer = gameServer,
          .Telemetry = telemetry,
          .RewardsManager = purchasing->RewardsManager(),
          .LiveOps = liveOps,
          .LiveOpsProcessDelegateSetup = liveOpsDelegate,
          .PurchasingManager = purchasing->PurchasingManager(),
          .ShopItemTextureProvider = purchasing->ShopItemTextureProvider(),
      });
}

}  // namespace Calmorren::Game
