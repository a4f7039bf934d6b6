/*
 * Fetches the configuration document over HTTP from the loopback server and hands it to a
 * provider, checking what good, delayed and faulty answers do to max_lives. A test puts a document
 * on the server, FetchAndApply carries the answer across, and lives_ reads the outcome, where 5
 * means the built-in record is still in force.
 */
#include <gtest/gtest.h>

#include "backend/remoteconfig/fetched_config_apply_window.h"
#include "foundation/resource_text.h"
#include "loopback_fixture.h"
#include "provider_fixture.h"

namespace Calmorren::RemoteConfig {
namespace {

using namespace Testing;

class LoopbackDocumentTest : public ::testing::Test, public ProviderFixture<> {
 protected:
  LoopbackDocumentTest() { provider_->Initialize(); }

  // What the game-server handshake does with the server's document.
  void FetchAndApply(const std::string& query = "") {
    // Must stay alive until HandleFetchedConfig has run, because nothing here calls
    // ApplyFetchedConfig.
    const FetchedConfigApplyWindow window(provider_);
    const auto [status, body] = loopback_.Get("/remote-config/document" + query);
    // Get reports status 0 for a request that did not succeed, so a broken transfer reaches the
    // provider as nullopt, just like an error status.
    provider_->HandleFetchedConfig(status == 200 ? std::optional<std::string>(body) : std::nullopt);
  }
  int MaxLives() { return lives_.Load().Result->maxLives; }

  std::shared_ptr<RemoteConfigProvider> provider_ = MakeProvider();
  // Built from provider_, so it has to be declared after it.
  RemoteConfigDataSource<LivesConfig> lives_{provider_, std::nullopt};
  LoopbackFixture loopback_{loop_};
};

TEST_F(LoopbackDocumentTest, ServesTheBuiltInDocumentUntilItIsChanged) {
  const auto [status, body] = loopback_.Get("/remote-config/document");
  EXPECT_EQ(status, 200);
  EXPECT_EQ(body, Data::LoadResourceText("RemoteConfig"));

  loopback_.Put("/remote-config/document", R"({"lives":{"max_lives":8},"configs":{"localizations":{"url":"u"}}})");
  FetchAndApply();
  EXPECT_EQ(MaxLives(), 8);
}

struct FaultCase {
  const char* name;
  const char* query;
};

class LoopbackFaultTest : public LoopbackDocumentTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LoopbackFaultTest, AFaultyAnswerChangesNothing) {
  loopback_.Put("/remote-config/document", R"({"lives":{"max_lives":8},"configs":{"localizations":{"url":"u"}}})");
  FetchAndApply(GetParam().query);
  // The uploaded document would give 8, so 5 shows that it was not applied, and the empty
  // FetchedJson shows that it is not waiting to be applied either.
  EXPECT_EQ(MaxLives(), 5);
  EXPECT_FALSE(provider_->FetchedJson());
  ASSERT_EQ(listener_->calls.size(), 1u);
  EXPECT_TRUE(listener_->calls[0].starts_with("validation failed remote ")) << listener_->calls[0];
}

// FetchAndApply sends one request without retrying, so fail_first=1 is enough to make the whole
// fetch fail.
INSTANTIATE_TEST_SUITE_P(Table, LoopbackFaultTest,
                         ::testing::Values(FaultCase{"NotFoundStatus", "?status=404"},
                                           FaultCase{"ServerError", "?status=500"},
                                           FaultCase{"FailFirst", "?fail_first=1"}, FaultCase{"CutMidBody", "?drop=1"},
                                           FaultCase{"Malformed", "?malformed=1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoopbackDocumentTest, ADelayedAnswerStillArrives) {
  loopback_.Put("/remote-config/document", R"({"lives":{"max_lives":4},"configs":{"localizations":{"url":"u"}}})");
  FetchAndApply("?delay_ms=20");
  EXPECT_EQ(MaxLives(), 4);
}

}  // namespace
}  // namespace Calmorren::RemoteConfig
