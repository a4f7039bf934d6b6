/*
 * Checks how CrashlyticsComposer spreads metadata over two sinks, the engine's crash report
 * handler and the Firebase Crashlytics SDK. Device ids are sent on Initialize, and the advertising
 * id follows once its fetch is answered. The handler takes each pair at once, whereas the SDK gets
 * pairs only after the Firebase dependency check has succeeded. The tests steer that check through
 * firebase_, which the initializer shares.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analytics/host/firebase_initializer.h"
#include "analytics/host/host_fakes.h"
#include "backend/crashlytics/crashlytics_composer.h"
#include "engine/runtime/log.h"

namespace Calmorren::Crashlytics {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class CrashlyticsTest : public ::testing::Test {
 protected:
  // Builds the composer on the fixture's shared objects. A test that fails or holds the dependency
  // check sets this on firebase_ before calling it.
  CrashlyticsComposer Compose() {
    return CrashlyticsComposer(Logging::LoggerFactory::Default(), appInfo_, advertising_,
                               {initializer_, crashlytics_, handler_});
  }

  std::shared_ptr<platform::firebase::FirebaseAnalytics> firebase_ =
      std::make_shared<platform::firebase::FirebaseAnalytics>();
  std::shared_ptr<Analytics::FirebaseInitializer> initializer_ = std::make_shared<Analytics::FirebaseInitializer>(
      firebase_, Logging::LoggerFactory::Default().GetLogger({"KVRSDK", "Analytics"}));
  std::shared_ptr<platform::firebase::FirebaseCrashlytics> crashlytics_ =
      std::make_shared<platform::firebase::FirebaseCrashlytics>();
  std::shared_ptr<platform::crashreport::CrashReportHandler> handler_ =
      std::make_shared<platform::crashreport::CrashReportHandler>();
  std::shared_ptr<Analytics::testing::FakeAppInfo> appInfo_ = std::make_shared<Analytics::testing::FakeAppInfo>();
  std::shared_ptr<Analytics::testing::FakeAdvertisingIdManager> advertising_ =
      std::make_shared<Analytics::testing::FakeAdvertisingIdManager>();
};

TEST_F(CrashlyticsTest, IdsGoToBothSinksInOrderAndTheAdvertisingIdOnceFetched) {
  auto composer = Compose();
  composer.Initialize();
  EXPECT_THAT(handler_->calls(), ElementsAre(Pair("external_id", "external"), Pair("idfv", "idfv")));
  // One fetch is requested, with a limit of 10000. Up to this point neither sink may have an
  // "idfa" entry.
  EXPECT_THAT(advertising_->fetchTimeouts, ElementsAre(10000));
  // The id has to be set before Answer(), which completes the pending fetch with it.
  advertising_->id = "00000000-0000-0000-0000-000000000000";
  advertising_->Answer();
  EXPECT_THAT(handler_->calls(), ElementsAre(Pair("external_id", "external"), Pair("idfv", "idfv"),
                                             Pair("idfa", "00000000-0000-0000-0000-000000000000")));
  EXPECT_THAT(crashlytics_->calls().lines(),
              ElementsAre("SetCustomKey external_id=\"external\"", "SetCustomKey idfv=\"idfv\"",
                          "SetCustomKey idfa=\"00000000-0000-0000-0000-000000000000\""));
}

TEST_F(CrashlyticsTest, TheEngineHandlerGetsEveryPairWhenTheSdkIsUnavailable) {
  firebase_->SetDependencyCheckFailure("no play services");
  auto composer = Compose();
  composer.Initialize();
  advertising_->id = "ad-id";
  advertising_->Answer();
  composer.Crashlytics()->SetMetadata("network", "a");
  composer.Crashlytics()->SetMetadata("network", "b");
  // Five calls: external_id, idfv, idfa and "network" twice. Repeated keys are passed on each
  // time, and the handler's map keeps the later value, "b".
  EXPECT_EQ(handler_->calls().size(), 5u);
  EXPECT_EQ(handler_->userMetadata().at("idfa"), "ad-id");
  EXPECT_EQ(handler_->userMetadata().at("network"), "b");
  EXPECT_TRUE(crashlytics_->customKeys().empty());
}

TEST_F(CrashlyticsTest, TheSdkGetsItsPairsOnceTheCheckEnds) {
  firebase_->HoldDependencyCheck();
  auto composer = Compose();
  // Sent while the check is held: the handler has the pair immediately, and the SDK's copy must be
  // kept until the release below instead of being lost.
  composer.Crashlytics()->SetMetadata("ad_type", "banner");
  EXPECT_EQ(handler_->userMetadata().at("ad_type"), "banner");
  EXPECT_TRUE(crashlytics_->customKeys().empty());
  firebase_->ReleaseDependencyCheck();
  EXPECT_EQ(crashlytics_->customKeys().at("ad_type"), "banner");
}

}  // namespace
}  // namespace Calmorren::Crashlytics
