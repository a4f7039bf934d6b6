/*
 * Checks the shared native adapter mostly through its InMobi form, with a desktop plug-in that
 * records calls and can be scripted. An interstitial load waits until the SDK is ready, fetches
 * the unit's object, asks it for an ad with the floor, and gets its answer as a JSON message. Some
 * tests pass messages to ProcessCallback directly. Others step frames and let the plug-in answer,
 * in the last two cases through the receiver object handed over at configure.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ads/networks/network_adapters.h"
#include "ads/networks/networks_fixture.h"

namespace ads {
namespace {

// Matched as a whole log line, so it has to follow the adapter's wording exactly.
constexpr const char* kNotReady = "[KVRSDK][Ads][InMobi] Not yet initialized. Ad request will be paused.";

class NativeAdProviderTest : public ::testing::Test, protected testing::NetworkFixture<NativeAdProvider> {
 protected:
  NativeAdProviderTest() : NetworkFixture(MakeInMobiAdProvider(), "InMobi") { Init(); }

  // Counts exact matches, which lets a test tell one line per load from one line per frame.
  [[nodiscard]] std::size_t LogCount(const std::string& line) const {
    const auto messages = log.Messages();
    return static_cast<std::size_t>(std::ranges::count(messages, line));
  }
};

struct MessageCase {
  const char* name;
  const char* message;
  std::size_t loaded;
  std::string creativeId;
  double revenue;
  // Logged exceptions, which separate a message dropped quietly from one that failed while being
  // converted.
  std::size_t exceptions;
};

class LoadedMessageTable : public NativeAdProviderTest, public ::testing::WithParamInterface<MessageCase> {};

// A known action without network_name logs an exception and loads nothing. Text that is not JSON,
// a missing action and a rewarded action are dropped with no exception. Missing optional members
// become "null" and -1, and the integer revenue 3 is read as 3.0.
const MessageCase kMessages[] = {
    {"WithoutCreativeOrRevenue", R"({"action":"OnInterstitialLoadedEvent","adunit_id":"u","network_name":"InMobi"})", 1,
     "null", -1, 0},
    {"IntegerRevenue",
     R"({"action":"OnInterstitialLoadedEvent","adunit_id":"u","network_name":"InMobi","creative_id":"c","revenue":3})",
     1, "c", 3.0, 0},
    {"NoNetworkName", R"({"action":"OnInterstitialLoadedEvent","adunit_id":"u"})", 0, "", 0, 1},
    {"NotJson", "OnInterstitialLoadedEvent", 0, "", 0, 0},
    {"NoAction", R"({"adunit_id":"u","network_name":"InMobi"})", 0, "", 0, 0},
    {"UnknownAction", R"({"action":"OnRewardedAdLoadedEvent","adunit_id":"u","network_name":"InMobi"})", 0, "", 0, 0},
};

TEST_P(LoadedMessageTable, ConvertsOrDrops) {
  const MessageCase& c = GetParam();
  adapter->ProcessCallback(c.message);
  ASSERT_EQ(loaded.size(), c.loaded);
  EXPECT_EQ(log.Count(engine::LogType::Exception), c.exceptions);
  // The lists are empty for dropped messages, so loaded[0] may be read only here.
  if (c.loaded == 1) {
    EXPECT_EQ(loaded[0].CreativeId, c.creativeId);
    EXPECT_EQ(loaded[0].Revenue, c.revenue);
    // The message was fed in without an auction, so there is no id to report.
    EXPECT_EQ(loaded[0].AuctionId, std::nullopt);
  }
}

INSTANTIATE_TEST_SUITE_P(Bridge, LoadedMessageTable, ::testing::ValuesIn(kMessages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NativeAdProviderTest, ShowFinishesOnceOnHiddenThenDisplayFailed) {
  int closed = 0;
  std::size_t displayFailed = 0;
  auto failedToDisplay =
      adapter->Callbacks(AdFormat::Interstitial).FailedToDisplay.Subscribe([&](const ErrorInfo&) { ++displayFailed; });
  adapter->ShowInterstitial("u", [&] { ++closed; });
  adapter->ProcessCallback(R"({"action":"OnInterstitialAdHiddenEvent","adunit_id":"u","network_name":"InMobi"})");
  // The show is already finished, so the callback stays at one call, yet the event still goes out.
  // This message also has no network_name and must be accepted without it.
  adapter->ProcessCallback(R"({"action":"OnInterstitialAdFailedToDisplayEvent","adunit_id":"u"})");
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(displayFailed, 1U);
}

TEST_F(NativeAdProviderTest, OnlyRevenuePaidCountsAsShown) {
  std::size_t shown = 0;
  auto subscription = adapter->Callbacks(AdFormat::Interstitial).Shown.Subscribe([&](const AdInfo&) { ++shown; });
  // Clicked, loaded and hidden must leave the count alone; the revenue message comes last and
  // brings it to 1.
  for (const char* action : {"OnInterstitialAdClickedEvent", "OnInterstitialLoadedEvent", "OnInterstitialAdHiddenEvent",
                             "OnInterstitialAdRevenuePaidEvent"})
    adapter->ProcessCallback(std::string(R"({"adunit_id":"u","network_name":"n","action":")") + action + "\"}");
  EXPECT_EQ(shown, 1U);
}

TEST_F(NativeAdProviderTest, UnitObjectIsAskedForOncePerId) {
  Request("a", 1.0F);
  Request("a", 1.0F);
  Request("b", 1.0F);
  loop.StepFrames(3, 0.01);
  // Three loads over two ids: the object for "a" is kept and used again, while each load still
  // sends its own request.
  EXPECT_EQ(plugIn->CallCount("getInterstitialAdUnit"), 2U);
  EXPECT_EQ(plugIn->CallCount("requestWithCpmFloor"), 3U);
  EXPECT_EQ(loaded.size(), 3U);
}

TEST_F(NativeAdProviderTest, ReadySdkLoadsWithoutWaitLines) {
  Request("a", 1.5F);
  loop.StepFrames(2, 0.01);
  EXPECT_EQ(loaded.size(), 1U);
  EXPECT_EQ(LogCount(kNotReady), 0U);
  EXPECT_FALSE(log.Contains("Initialized after"));
  // The floor reaches the plug-in widened to double and not scaled: 1.5 stays 1.5. Reading the
  // last call works because nothing is called after the request.
  EXPECT_EQ(plugIn->calls().back().args.at(0), engine::android::JavaValue(static_cast<double>(1.5F)));
}

TEST_F(NativeAdProviderTest, LoadsWaitForTheSdkAndEachLogsOnce) {
  plugIn->script().readyAfterSeconds = 1;
  Request("a", 1.0F);
  Request("b", 1.0F);
  // Five frames of 0.1 make half a second, short of the one second the SDK needs. The ten after it
  // bring the total to 1.5 seconds, and both waiting loads go out.
  loop.StepFrames(5, 0.1);
  EXPECT_EQ(plugIn->CallCount("requestWithCpmFloor"), 0U);
  EXPECT_EQ(LogCount(kNotReady), 2U);
  loop.StepFrames(10, 0.1);
  EXPECT_EQ(plugIn->CallCount("requestWithCpmFloor"), 2U);
  // Still one line for each of the two loads, so the wait does not log again on later frames.
  EXPECT_EQ(LogCount(kNotReady), 2U);
  EXPECT_EQ(loaded.size(), 2U);
}

TEST_F(NativeAdProviderTest, SdkThatNeverComesUpFailsTheLoad) {
  plugIn->script().readyAfterSeconds = -1;
  Request("a", 1.0F);
  // After 14 seconds of frames the load is still waiting, and after 16 it has failed. The limit
  // lies between the two, so changing it means changing these counts.
  loop.StepFrames(140, 0.1);
  EXPECT_TRUE(failed.empty()) << "the wait is not over yet";
  loop.StepFrames(20, 0.1);
  ASSERT_EQ(failed.size(), 1U);
  EXPECT_EQ(failed[0].Message, "Network SDK not initialized");
  EXPECT_EQ(plugIn->CallCount("requestWithCpmFloor"), 0U);
}

TEST_F(NativeAdProviderTest, MissingUnitObjectFailsTheLoadAndIsAskedForAgain) {
  plugIn->script().noUnitObject = true;
  Request("a", 1.0F);
  loop.StepFrames(2, 0.01);
  ASSERT_EQ(failed.size(), 1U);
  // Only the prefix is checked; the rest is the text of the exception.
  EXPECT_TRUE(failed[0].Message.starts_with("Exception with message: ")) << failed[0].Message;
  plugIn->script().noUnitObject = false;
  Request("a", 1.0F);
  loop.StepFrames(2, 0.01);
  // A failed lookup is not remembered: the second load asks again and gets a usable object, which
  // makes two calls.
  EXPECT_EQ(plugIn->CallCount("getInterstitialAdUnit"), 2U);
  EXPECT_EQ(loaded.size(), 1U);
}

TEST_F(NativeAdProviderTest, RewardedCallsDoNothing) {
  bool closed = false;
  adapter->RequestRewardedVideo("a", 1.0F, AdUnitSettings([] { return std::string("a"); }));
  // The callback is never run, so a caller must not wait on a rewarded show from this adapter.
  adapter->ShowRewardedVideo("a", [&](bool) { closed = true; });
  loop.StepFrames(2, 0.01);
  EXPECT_FALSE(closed);
  EXPECT_EQ(plugIn->CallCount("getInterstitialAdUnit"), 0U);
}

// Two adapters answering through their receivers: each answer reaches the
// adapter whose plug-in sent it, with no show having happened.
TEST(NativeAdProviderReceiverTest, EachReceiverReachesItsOwnAdapter) {
  testing::NetworkFixture<NativeAdProvider> inMobi(MakeInMobiAdProvider(), "InMobi");
  inMobi.Init();
  // The second adapter is set up by hand so that it shares the first fixture's manager and loop; a
  // second fixture would bring its own.
  auto bidMachine = MakeBidMachineAdProvider();
  auto bidMachinePlugIn = std::make_shared<platform::adnetworks::DesktopAdNetwork>(
      bidMachine->Network().AndroidClassName, "BidMachine", "");
  // Installed under the class name taken from the adapter itself, and before its Init below.
  const engine::android::ScopedJavaClass installed(bidMachinePlugIn);
  std::vector<AdInfo> bidMachineLoaded;
  auto subscription = bidMachine->Callbacks(AdFormat::Interstitial).Loaded.Subscribe([&](const AdInfo& info) {
    bidMachineLoaded.push_back(info);
  });
  bidMachine->Init(inMobi.manager).Forget();
  inMobi.plugIn->script().answerThroughReceiver = true;
  bidMachinePlugIn->script().answerThroughReceiver = true;

  inMobi.Request("i", 1.0F);
  bidMachine->RequestInterstitial("b", 1.0F, AdUnitSettings([] { return std::string("b"); }));
  inMobi.loop.StepFrames(3, 0.01);

  ASSERT_EQ(inMobi.loaded.size(), 1U);
  EXPECT_EQ(inMobi.loaded[0].NetworkName, "InMobi");
  ASSERT_EQ(bidMachineLoaded.size(), 1U);
  EXPECT_EQ(bidMachineLoaded[0].NetworkName, "BidMachine");
}

TEST_F(NativeAdProviderTest, ReceiverMessagesFromAnotherThreadAreHandledOnTheMainThread) {
  const auto mainThread = std::this_thread::get_id();
  std::thread::id handledOn;
  auto subscription = adapter->Callbacks(AdFormat::Interstitial).Loaded.Subscribe([&](const AdInfo&) {
    handledOn = std::this_thread::get_id();
  });
  // Relies on configure being the first call recorded during Init, with the receiver as its second
  // argument.
  const auto& configure = plugIn->calls().front();
  ASSERT_EQ(configure.method, "configure");
  const auto receiver = std::get<engine::android::JavaObjectPtr>(configure.args.at(1));
  std::thread plugInThread([receiver] {
    const std::vector<engine::android::JavaValue> args{engine::android::JavaValue(
        std::string(R"({"action":"OnInterstitialLoadedEvent","adunit_id":"u","network_name":"n"})"))};
    receiver->Call("Notify", args);
  });
  // Joining first means the message has been handed over before loaded is read, so an empty list
  // shows that it was queued, and the two threads never touch the list at once.
  plugInThread.join();
  EXPECT_TRUE(loaded.empty()) << "nothing runs on the plug-in's thread";
  // One frame is enough to deliver the queued message.
  loop.StepFrames(1, 0.01);
  ASSERT_EQ(loaded.size(), 1U);
  EXPECT_EQ(handledOn, mainThread);
}

}  // namespace
}  // namespace ads
