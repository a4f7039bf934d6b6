/*
 * Checks when a banner request reaches the provider and how a loaded banner is reported. The
 * fixture puts one recording provider behind a factory, and StartUp applies a document and steps
 * the manager until it is ready. Calls on the manager then appear as strings in the provider's
 * list, while events raised on the provider come back as subscriber callbacks, analytics events
 * and crash metadata.
 */
#include "ads/core/banner_control.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ads/ads_fixture.h"
#include "ads/core/ads_start_up.h"
#include "ads/providers/providers_fixture.h"

namespace ads {
namespace {

// A primary provider that only draws banners, and says what it was asked.
class BannerProvider final : public AdProvider {
 public:
  [[nodiscard]] std::string Name() const override { return "banners"; }
  engine::Task<> Init(IAdsFacade& adManager) override {
    co_await AdProvider::Init(adManager);
    SetInitialized(true);
  }
  void RequestInterstitial(const std::string&, float, const IAdUnitSettings&) override {}
  void ShowInterstitial(const std::string&, std::function<void()>) override {}
  void RequestRewardedVideo(const std::string&, float, const IAdUnitSettings&) override {}
  void ShowRewardedVideo(const std::string&, std::function<void(bool)>) override {}
  // The floor is recorded in whole tenths, cut off by the cast: the configured 0.5 becomes 5,
  // giving "show top 5". A difference below a tenth would not be seen.
  void ShowBanner(BannerPosition position, float cpmFloor) override {
    calls.push_back(std::string(position == BannerPosition::Top ? "show top " : "show bottom ") +
                    std::to_string(static_cast<int>(cpmFloor * 10)));
  }
  void HideBanner() override { calls.emplace_back("hide"); }

  std::vector<std::string> calls;
};

// Hands out the same instance on each Create, so the object the manager drives is the one whose
// calls the test reads.
class OneProvider final : public IAdProviderFactory {
 public:
  explicit OneProvider(std::shared_ptr<AdProvider> provider) : provider_(std::move(provider)) {}
  std::shared_ptr<AdProvider> Create() override { return provider_; }

 private:
  std::shared_ptr<AdProvider> provider_;
};

constexpr const char* kBannersOn =
    R"({"ad_remote_config":{"enable_banners":true,"banner_cpm_floor":0.5,"banner_position":"top"}})";

class BannerControlTest : public ::testing::Test, protected testing::AdsFixture {
 protected:
  // A start count of 2 skips the wait of a first run, which the three frames of StartUp would not
  // cover. The factory is set here so that it is in place before Init.
  BannerControlTest() {
    appInfo->startCount = 2;
    manager.SetAdProviderFactory(std::make_shared<OneProvider>(provider));
  }
  // A failed ASSERT_TRUE returns only from this helper; the calling test goes on.
  void StartUp(const std::string& document = kBannersOn) {
    remoteConfig->Apply(document);
    manager.Init().Forget();
    loop.StepFrames(3, 0.1);
    ASSERT_TRUE(manager.Initialized());
  }

  testing::SdkInfoLogs infoLogs;
  std::shared_ptr<BannerProvider> provider = std::make_shared<BannerProvider>();
  AdsComposer composer{Needs(), AdManager::Seams{.providerStartUp = MakeAdsStartUp([] { return std::int64_t{0}; })}};
  AdManager& manager = *composer.AdManager();
};

enum class Op { StartUp, Show, Hide, Suppress, Unsuppress };

// The list calls holds the provider calls in order. The flag showing is the manager's final
// answer, which tells whether a banner is wanted rather than drawn: after Show and Suppress the
// provider got "hide", yet the answer is true.
struct BannerCase {
  const char* name;
  std::vector<Op> ops;
  std::vector<std::string> calls;
  bool showing;
};

class BannerSequenceTest : public BannerControlTest, public ::testing::WithParamInterface<BannerCase> {};

// StartUp is an operation like the others, so a row can act on a manager that has not started.
// Show, Hide, StartUp makes no provider call, as the wish is gone by then. StartUp, Show,
// Suppress, Hide, Unsuppress records one show and two hides: Hide is passed on although
// suppression already hid the banner, and Unsuppress finds no wish to bring back.
TEST_P(BannerSequenceTest, TheBannerShowsOnlyWhenWantedAllowedAndNotSuppressed) {
  for (const Op op : GetParam().ops) {
    switch (op) {
      case Op::StartUp: StartUp(); break;
      case Op::Show: manager.ShowBanner(); break;
      case Op::Hide: manager.HideBanner(); break;
      case Op::Suppress: manager.SuppressBanner(); break;
      case Op::Unsuppress: manager.UnsuppressBanner(); break;
    }
  }
  EXPECT_EQ(provider->calls, GetParam().calls);
  EXPECT_EQ(manager.IsShowingBanner(), GetParam().showing);
}

// The remote position (top) wins over the one asked for; the floor is
// written in tenths.
INSTANTIATE_TEST_SUITE_P(
    Sequences, BannerSequenceTest,
    ::testing::Values(
        BannerCase{"AskedBeforeStartUpShowsWhenItEnds", {Op::Show, Op::StartUp}, {"show top 5"}, true},
        BannerCase{"HiddenBeforeStartUpNeverShows", {Op::Show, Op::Hide, Op::StartUp}, {}, false},
        BannerCase{"ShownAfterStartUp", {Op::StartUp, Op::Show}, {"show top 5"}, true},
        BannerCase{"HiddenAfterStartUp", {Op::StartUp, Op::Show, Op::Hide}, {"show top 5", "hide"}, false},
        BannerCase{"SuppressedWhileShownHidesButStaysWanted",
                   {Op::StartUp, Op::Show, Op::Suppress},
                   {"show top 5", "hide"},
                   true},
        BannerCase{"ShownWhileSuppressedWaitsForUnsuppress",
                   {Op::StartUp, Op::Suppress, Op::Show, Op::Unsuppress},
                   {"show top 5"},
                   true},
        BannerCase{"SuppressedBeforeStartUpHoldsTheWish", {Op::Suppress, Op::Show, Op::StartUp}, {}, true},
        BannerCase{"UnsuppressAfterHideShowsNothing",
                   {Op::StartUp, Op::Show, Op::Suppress, Op::Hide, Op::Unsuppress},
                   {"show top 5", "hide", "hide"},
                   false},
        BannerCase{"SuppressWithoutAWishAsksNothing", {Op::StartUp, Op::Suppress, Op::Unsuppress}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The refusal is logged per call, so two calls give two lines, and the wish is not kept, so
// IsShowingBanner is false.
TEST_F(BannerControlTest, BannersDisabledByTheConfigurationAreRefusedEachTime) {
  StartUp(R"({"ad_remote_config":{"enable_banners":false}})");
  manager.ShowBanner();
  manager.ShowBanner();
  const auto messages = log.Messages();
  EXPECT_EQ(std::ranges::count_if(messages,
                                  [](const std::string& line) {
                                    return line.ends_with("[KVRSDK][Ads] Banners are disabled by controller");
                                  }),
            2);
  EXPECT_FALSE(manager.IsShowingBanner());
  EXPECT_TRUE(provider->calls.empty());
}

TEST_F(BannerControlTest, EveryBannerLoadIsAnImpressionWithRevenueAndClicksAreReported) {
  StartUp();
  manager.ShowBanner();
  std::vector<std::vector<std::string>> shown;
  const auto was = manager.BannerAdWasShown().Subscribe([&](const AdWasShownEventArgs& args) {
    EXPECT_TRUE(args.Placement.empty());
    std::vector<std::string> ids;
    for (const auto& ad : args.Ads) {
      ids.push_back(ad.AdUnitId);
      EXPECT_EQ(ad.NetworkName, "net") << "a subscriber reads what was shown";
      EXPECT_EQ(ad.Revenue, 0.001);
    }
    shown.push_back(ids);
  });
  // Each load raised here counts as one showing without another ShowBanner call, so two loads give
  // two callbacks, two impressions and two revenue events.
  for (const auto* id : {"b1", "b2"}) {
    AdInfo info = AdInfo::Empty(id);
    info.NetworkName = "net";
    info.Revenue = 0.001;
    provider->BannerAdLoaded().Raise(info);
  }
  EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"b1"}, {"b2"}})) << "a refresh is shown again";
  const auto impressions = analytics->Named("Ad_Impression_Banner");
  ASSERT_EQ(impressions.size(), 2u);
  const auto* floor = impressions[0].Payload->Find("cpm_floor");
  ASSERT_NE(floor, nullptr);
  EXPECT_FLOAT_EQ(std::get<float>(*floor), 0.5f);
  EXPECT_EQ(std::get<std::string>(*impressions[1].Payload->Find("adunit")), "b2");
  // The mediation is the provider's Name, while the unit id comes from the AdInfo of the load.
  EXPECT_EQ(std::get<std::string>(*impressions[1].Payload->Find("mediation")), "banners");
  EXPECT_EQ(analytics->Named("Ad_Revenue").size(), 2u);
  EXPECT_TRUE(analytics->Named("Ad_Impression").empty()) << "banners add no full-screen impression";
  EXPECT_NE(std::ranges::find(crashlytics->metadata, std::pair<std::string, std::string>{"banner_network", "net"}),
            crashlytics->metadata.end());

  provider->BannerAdClicked().Raise(AdInfo::Empty("b2"));
  ASSERT_EQ(analytics->Named("Ad_Click_Banner").size(), 1u);
}

}  // namespace
}  // namespace ads
