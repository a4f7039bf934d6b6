#include <gtest/gtest.h>

#include "backend/identity/build_number_provider.h"
#include "backend/identity/data_regulations_info_provider.h"
#include "backend/identity/device_info_provider.h"
#include "backend/identity/startup_time_provider.h"
#include "engine/android/java_class_registry.h"
#include "engine/android/java_object.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/screen.h"
#include "foundation/persistent_data_source.h"
#include "identity_fixture.h"
#include "platform/android/desktop_plug_ins.h"
#include "platform/android/plug_in_class_names.h"

namespace Calmorren::AppInfo {
namespace {

using engine::android::JavaValue;

class DeviceFactsTest : public ::testing::Test {
 protected:
  DeviceInfoProvider Device() {
    return DeviceInfoProvider(DeviceDisplay::Create(), LanguageCodeProvider::Create(), MemoryInfoProvider::Create());
  }

  engine::LogCapture log_;
  engine::PlayerLoop loop_;
  engine::android::ScopedJavaClass language_{platform::android::MakeDesktopLanguageCode()};
  engine::android::ScopedJavaClass memory_{platform::android::MakeDesktopMemoryPlugin()};
  engine::android::ScopedJavaClass startup_{platform::android::MakeDesktopStartupTime()};
  engine::android::ScopedJavaClass player_{platform::android::MakeDesktopPlayer()};
};

TEST_F(DeviceFactsTest, TheScaleFactorIsTheDpiOverTheBaselineDensity) {
  for (const auto& [dpi, scale] : {std::pair{480.0f, 3.0f}, std::pair{420.0f, 2.625f}, std::pair{160.0f, 1.0f}}) {
    engine::PlayerLoop::Current().Service<engine::Screen>().set_dpi(dpi);
    const auto device = Device();
    EXPECT_FLOAT_EQ(device.Dpi(), dpi);
    EXPECT_FLOAT_EQ(device.ScaleFactor(), scale);
    EXPECT_FLOAT_EQ(device.NativeScaleFactor(), scale);
    EXPECT_EQ(device.StatusBarHeightInPixels(), 0);
  }
  EXPECT_FLOAT_EQ(DeviceDisplay().ScaleFactor(), 1.0f);
  EXPECT_EQ(DeviceDisplay().StatusBarHeightInPixels(), 0);
}

TEST_F(DeviceFactsTest, LanguageAndMemoryComeFromThePlugInsAsPosed) {
  const Testing::CommandLineGuard args({"--device-locale=pt-BR", "--device-total-memory=3221225471",
                                        "--device-available-memory=1048575", "--device-low-memory=True"});
  const auto device = Device();
  EXPECT_EQ(device.LanguageCode(), "pt-BR");
  const MemoryInfo memory = device.MemoryInfo();
  EXPECT_EQ(memory.TotalMemory, 3221225471);
  EXPECT_EQ(memory.TotalMemoryMb(), 3071);
  EXPECT_EQ(memory.AvailableMemoryMb(), 0);
  EXPECT_TRUE(memory.IsLowMemory);
}

TEST_F(DeviceFactsTest, TheDesktopMachinesMemoryIsReportedUnposed) {
  const MemoryInfo memory = Device().MemoryInfo();
  EXPECT_GT(memory.TotalMemory, 0);
  EXPECT_LE(memory.AvailableMemory, memory.TotalMemory);
}

TEST_F(DeviceFactsTest, AFailingLocaleCallGivesTheDefaultAndOneError) {
  auto failing = std::make_shared<engine::android::JavaClass>(platform::android::kLanguageCodeClass);
  failing->DefineConstructor([](std::span<const JavaValue>) -> JavaValue {
    auto object = std::make_shared<engine::android::JavaObject>(platform::android::kLanguageCodeClass);
    object->Define("getDefaultLocale", [](std::span<const JavaValue>) -> JavaValue {
      throw engine::android::JavaException("java.lang.IllegalStateException: no locale");
    });
    return object;
  });
  const engine::android::ScopedJavaClass scoped(failing);
  EXPECT_EQ(Device().LanguageCode(), "en-US");
  EXPECT_EQ(log_.Count(engine::LogType::Exception) + log_.Count(engine::LogType::Error), 1u);
  EXPECT_EQ(LanguageCodeProvider().LanguageCode(), "en-US");
}

TEST_F(DeviceFactsTest, MemoryErrorsReachTheCaller) {
  const engine::android::ScopedJavaClass missing(
      std::make_shared<engine::android::JavaClass>(platform::android::kMemoryPluginClass));
  EXPECT_THROW((void)Device().MemoryInfo(), engine::android::JavaException);
  EXPECT_EQ(MemoryInfoProvider().GetMemoryInfo().TotalMemory, 0);
}

TEST_F(DeviceFactsTest, StartUpTimesAreAskedAnewAndGrow) {
  const auto provider = StartupTimeProvider::Create();
  const auto first = provider->GetTimeSinceProcessLaunchMs();
  EXPECT_GE(first, 0);
  EXPECT_GE(provider->GetTimeSinceProcessLaunchMs(), first);
  EXPECT_GE(provider->GetTimeSinceManualStartupMs(), 0);
  EXPECT_EQ(StartupTimeProvider().GetTimeSinceProcessLaunchMs(), 0);
}

TEST_F(DeviceFactsTest, TheBuildNumberIsThePackagesVersionCodeInDecimal) {
  for (const auto& [code, text] : {std::pair{"1234", "1234"}, std::pair{"7", "7"}, std::pair{"007", "7"}}) {
    const Testing::CommandLineGuard args({std::string("--version-code=") + code});
    EXPECT_EQ(BuildNumberProvider::Create()->BuildNumber(), text);
  }
  EXPECT_EQ(DummyBuildNumberProvider().BuildNumber(), "");
}

TEST_F(DeviceFactsTest, ErrorsOfThePackageCallsReachTheCaller) {
  auto player = std::make_shared<engine::android::JavaClass>(platform::android::kPlayerClass);
  player->SetStaticField("currentActivity", JavaValue());
  const engine::android::ScopedJavaClass scoped(player);
  EXPECT_THROW((void)BuildNumberProvider::Create()->BuildNumber(), engine::android::JavaException);
}

TEST(DataRegulations, EveryWriteSavesAndAnnouncesEvenWithoutChange) {
  auto file = std::make_shared<Testing::CountingDataSource<DataRegulationsInfoData>>();
  DataRegulationsInfoProvider provider(file);
  std::vector<GdprConsentStatus> announced;
  const auto subscription =
      provider.GdprConsentStatusChanged().Subscribe([&](GdprConsentStatus status) { announced.push_back(status); });
  EXPECT_EQ(provider.GdprConsentStatus(), GdprConsentStatus::NotDetermined);
  provider.DenyGdprConsent();
  provider.DenyGdprConsent();
  EXPECT_EQ(file->saves, 2);
  EXPECT_EQ(announced, (std::vector{GdprConsentStatus::Denied, GdprConsentStatus::Denied}));
}

TEST(DataRegulations, AFreshInstallWritesNoFileUntilAStatusIsSet) {
  const engine::testing::ScopedDataFolder folder;
  const auto path = folder.path() / "AppInfo" / "DataRegulationsInfoData.json";
  DataRegulationsInfoProvider provider(std::make_shared<Data::PersistentDataSource<DataRegulationsInfoData>>(
      AppInfoConstants::DataRegulationsInfoDataPath, AppInfoConstants::DefaultDataRegulationsData()));
  EXPECT_EQ(provider.GdprConsentStatus(), GdprConsentStatus::NotDetermined);
  EXPECT_FALSE(std::filesystem::exists(path));
  provider.AcceptGdprConsent();
  EXPECT_EQ(nlohmann::json::parse(Testing::ReadFile(path)), nlohmann::json::parse(R"({"gdpr_consent_status":1})"));
}

}  // namespace
}  // namespace Calmorren::AppInfo
