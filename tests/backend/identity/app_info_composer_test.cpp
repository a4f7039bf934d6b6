/*
 * Builds the app info providers through their composer and checks the facts they report for three
 * remote config documents. Each document sets debug mode differently, and the path runs from the
 * registered debug record through the remote config provider into the composer. The record has to
 * be registered and the provider initialized before the composer starts.
 */
#include "backend/identity/app_info_composer.h"

#include <gtest/gtest.h>

#include "backend/identity/advertising_id_manager.h"
#include "backend/identity/debug_config.h"
#include "backend/remoteconfig/provider_fixture.h"
#include "engine/android/java_class_registry.h"
#include "identity_fixture.h"
#include "platform/android/desktop_plug_ins.h"

namespace Calmorren::AppInfo {
namespace {

// Nothing checked here depends on a translation, so fixed answers are enough for the composer.
class NoLocalization final : public I2Loc::II2LocService {
 public:
  [[nodiscard]] std::string CurrentLanguageCode() const override { return "en"; }
  [[nodiscard]] std::vector<std::string> SupportedLanguageCodes() const override { return {"en"}; }
  void SetCurrentLanguageCode(const std::string&) override {}
  [[nodiscard]] std::string GetTranslation(const std::string& key, const std::optional<std::string>&) const override {
    return key;
  }
};

// A fragment without outer braces; each case below wraps it and appends its own debug part.
const std::string kLocalizations = R"("configs":{"localizations":{"url":"resources://BuiltInConfigs/localizations"}})";

struct DebugDocumentCase {
  std::string document;
  bool debugMode;
};

TEST(AppInfoComposer, BuildsTheProvidersOverTheRegisteredDebugRecord) {
  // The three Java classes stay registered for the whole test, because the providers built in the
  // loop call into them.
  const engine::android::ScopedJavaClass player(platform::android::MakeDesktopPlayer());
  const engine::android::ScopedJavaClass memory(platform::android::MakeDesktopMemoryPlugin());
  const engine::android::ScopedJavaClass startup(platform::android::MakeDesktopStartupTime());
  const Testing::CommandLineGuard args({"--version-code=31"});
  // Debug mode is on only where the record says so: `enabled` false and a document without any
  // debug part both give false.
  for (const auto& c : {DebugDocumentCase{"{" + kLocalizations + R"(,"debug":{"enabled":true}})", true},
                        DebugDocumentCase{"{" + kLocalizations + R"(,"debug":{"enabled":false}})", false},
                        DebugDocumentCase{"{" + kLocalizations + "}", false}}) {
    RemoteConfig::Testing::ProviderFixture<> fixture(c.document);
    DebugConfigRegistrar::RegisterRemoteConfig(*fixture.registry_);
    const auto provider = fixture.MakeProvider();
    provider->Initialize();
    AdvertisingId::AdvertisingIdComposer advertising;
    AppInfoComposer composer(advertising.AdvertisingIdManager, std::make_shared<NoLocalization>(), provider);
    composer.Initialize();
    EXPECT_EQ(composer.AppInfoProvider->IsDebugMode(), c.debugMode) << c.document;
    // The number given as --version-code=31 comes back as text.
    EXPECT_EQ(composer.AppInfoProvider->BuildNumber(), "31");
    // No fetch has been made, so the manager still reports the zero id.
    EXPECT_EQ(composer.AppInfoProvider->AdvertisingId(), AdvertisingId::AdvertisingIdConstants::ZeroAdvertisingId);
    EXPECT_EQ(composer.AppInfoProvider->AppId(), "glimo");
    EXPECT_EQ(composer.DataRegulationsInfoProvider->GdprConsentStatus(), GdprConsentStatus::NotDetermined);
    // Memory and elapsed time depend on the machine that runs the test, so only their lower bounds
    // are checked.
    EXPECT_GT(composer.DeviceInfoProvider->MemoryInfo().TotalMemory, 0);
    EXPECT_GE(composer.StartupTimeProvider->GetTimeSinceProcessLaunchMs(), 0);
  }
}

}  // namespace
}  // namespace Calmorren::AppInfo
