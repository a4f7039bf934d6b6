#include <gtest/gtest.h>

#include "backend/identity/app_set_data_provider.h"
#include "backend/identity/cross_promotion_data_provider.h"
#include "engine/android/java_class_registry.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "identity_fixture.h"
#include "platform/android/desktop_plug_ins.h"
#include "platform/android/plug_in_class_names.h"

namespace Calmorren::GameServer {
namespace {

using engine::android::JavaValue;
using Args = std::span<const JavaValue>;

// The desktop plug-in with its calls counted.
struct CountedAppSetUtility {
  explicit CountedAppSetUtility(std::optional<std::string> cached = std::nullopt) {
    auto inner = platform::android::MakeDesktopAppSetUtility();
    cls = std::make_shared<engine::android::JavaClass>(platform::android::kAppSetUtilityClass);
    cls->Define("getCachedAppSetId", [this, inner, cached](Args args) -> JavaValue {
      ++cachedCalls;
      return cached ? JavaValue(*cached) : inner->CallStatic("getCachedAppSetId", args);
    });
    cls->Define("getAppSetId", [this, inner](Args args) -> JavaValue {
      ++asyncCalls;
      return inner->CallStatic("getAppSetId", args);
    });
  }
  std::shared_ptr<engine::android::JavaClass> cls;
  int cachedCalls = 0;
  int asyncCalls = 0;
};

class AppSetIdTest : public ::testing::Test {
 protected:
  static bool ReceiverExists() { return engine::GameObject::FindFirstObjectByType<AppSetDataReceiver>() != nullptr; }

  engine::LogCapture log_;
  engine::PlayerLoop loop_;
};

TEST_F(AppSetIdTest, AnIdThePlugInKnowsIsReturnedAtOnceWithoutAReceiver) {
  CountedAppSetUtility utility("cached-id");
  const engine::android::ScopedJavaClass scoped(utility.cls);
  AndroidAppSetDataProvider provider;
  const auto id = provider.GetAppSetId();
  ASSERT_TRUE(id.IsCompleted());
  EXPECT_EQ(id.Result(), "cached-id");
  EXPECT_FALSE(ReceiverExists());
  EXPECT_EQ(provider.GetAppSetId().Result(), "cached-id");
  EXPECT_EQ(utility.cachedCalls, 1);
  EXPECT_EQ(utility.asyncCalls, 0);
}

TEST_F(AppSetIdTest, OtherwiseAReceiverTakesTheAnswerByMessageAndGoes) {
  const Testing::CommandLineGuard args({"--app-set-id=set-7"});
  CountedAppSetUtility utility;
  const engine::android::ScopedJavaClass scoped(utility.cls);
  AndroidAppSetDataProvider provider;
  const auto first = provider.GetAppSetId();
  const auto second = provider.GetAppSetId();
  EXPECT_FALSE(first.IsCompleted());
  auto* receiver = engine::GameObject::FindFirstObjectByType<AppSetDataReceiver>();
  ASSERT_NE(receiver, nullptr);
  EXPECT_EQ(receiver->gameObject().name(), "Host_AppSetIdReceiver");
  loop_.StepFrame(1.0 / 60);
  ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
  EXPECT_EQ(first.Result(), "set-7");
  EXPECT_EQ(second.Result(), "set-7");
  loop_.StepFrame(1.0 / 60);
  EXPECT_FALSE(ReceiverExists());
  EXPECT_EQ(provider.GetAppSetId().Result(), "set-7");
  EXPECT_EQ(utility.asyncCalls, 1);
}

TEST_F(AppSetIdTest, AnEmptyAnswerIsKeptForTheRunWithoutAskingAgain) {
  const Testing::CommandLineGuard args({"--app-set-id="});
  CountedAppSetUtility utility;
  const engine::android::ScopedJavaClass scoped(utility.cls);
  AndroidAppSetDataProvider provider;
  const auto first = provider.GetAppSetId();
  loop_.StepFrame(1.0 / 60);
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_EQ(first.Result(), "");
  const auto later = provider.GetAppSetId();
  ASSERT_TRUE(later.IsCompleted());
  EXPECT_EQ(later.Result(), "");
  EXPECT_EQ(utility.cachedCalls, 1);
  EXPECT_EQ(utility.asyncCalls, 1);
}

TEST(AppSetDataProvider, IsEmptyWhereThePlatformHasNone) {
  AppSetDataProvider provider;
  const auto id = provider.GetAppSetId();
  ASSERT_TRUE(id.IsCompleted());
  EXPECT_EQ(id.Result(), "");
}

class CrossPromotionTest : public ::testing::Test {
 protected:
  void Resource(const std::string& text) {
    Testing::WriteFile(assets_.path() / "Resources" / "CrossPromoApps.json", text);
  }

  engine::testing::ScopedAssetsFolder assets_;
  engine::LogCapture log_;
  Logging::LoggerFactory loggers_;
};

TEST_F(CrossPromotionTest, OnlyInstalledAppsAreListedAndEachCheckIsLogged) {
  loggers_.Settings().SetLogLevel(Logging::LogLevel::Verbose);
  Resource(R"([{"bundle_id":"com.a","url_scheme":"a"},{"bundle_id":"com.b","url_scheme":"b"},)"
           R"({"bundle_id":"com.c","url_scheme":"c"}])");
  const Testing::CommandLineGuard args({"--installed-apps=com.x,com.b"});
  const engine::android::ScopedJavaClass scoped(platform::android::MakeDesktopCrossPromotion());
  const auto provider = CrossPromotionDataProvider::Create(loggers_, Serialization::JsonSerializer());
  EXPECT_EQ(provider->GetApps().size(), 3u);
  EXPECT_EQ(provider->GetInstalledApps(), std::vector<std::string>{"com.b"});
  EXPECT_TRUE(log_.Contains("[KVRSDK][GameServer] com.a (a) is installed: False"));
  EXPECT_TRUE(log_.Contains("[KVRSDK][GameServer] com.b (b) is installed: True"));
  EXPECT_TRUE(log_.Contains("[KVRSDK][GameServer] com.c (c) is installed: False"));
}

TEST_F(CrossPromotionTest, AMissingOrEmptyListGivesNoApps) {
  // Null: no resource at all.
  for (const char* text : {static_cast<const char*>(nullptr), "", "[]"}) {
    if (text != nullptr) Resource(text);
    const auto provider = CrossPromotionDataProvider::Create(loggers_, Serialization::JsonSerializer());
    EXPECT_TRUE(provider->GetApps().empty()) << (text ? text : "missing");
    EXPECT_TRUE(provider->GetInstalledApps().empty()) << (text ? text : "missing");
  }
}

// The list ships with the game: read once, while each request asks the device
// again, as an app may be installed in the meantime.
TEST_F(CrossPromotionTest, TheListIsReadOnceAndTheDeviceAskedEachTime) {
  Resource(R"([{"bundle_id":"com.a","url_scheme":"a"},{"bundle_id":"com.b","url_scheme":"b"}])");
  const engine::android::ScopedJavaClass scoped(platform::android::MakeDesktopCrossPromotion());
  const auto provider = CrossPromotionDataProvider::Create(loggers_, Serialization::JsonSerializer());
  {
    const Testing::CommandLineGuard args({"--installed-apps=com.b"});
    EXPECT_EQ(provider->GetInstalledApps(), std::vector<std::string>{"com.b"});
  }
  Resource("[]");
  const Testing::CommandLineGuard args({"--installed-apps=com.a,com.b"});
  EXPECT_EQ(provider->GetApps().size(), 2u);
  EXPECT_EQ(provider->GetInstalledApps(), (std::vector<std::string>{"com.a", "com.b"}));
}

TEST_F(CrossPromotionTest, WithoutANativeCheckNothingIsInstalled) {
  Resource(R"([{"bundle_id":"com.a","url_scheme":"a"}])");
  DefaultCrossPromotionDataProvider provider(loggers_, Serialization::JsonSerializer());
  EXPECT_TRUE(provider.GetInstalledApps().empty());
}

}  // namespace
}  // namespace Calmorren::GameServer
