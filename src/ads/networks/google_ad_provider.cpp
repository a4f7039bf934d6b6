/*
 * Drives the Google plug-in over the Java bridge and turns its text messages into provider events.
 * Requests and shows are calls on the plug-in's Java singletons; the outcomes return as JSON
 * messages to the callback object made in Init. ProcessCallback logs and parses each message, and
 * Dispatch picks the event by its action name. A show stores its close callback first, and the
 * hidden or display-failed message runs it.
 */
#include "ads/networks/google_ad_provider.h"

#include <fmt/format.h>

#include "ads/networks/native_message.h"
#include "engine/android/android_java_class.h"
#include "engine/android/android_java_object.h"
#include "engine/android/native_message_receiver.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/http/http_logging.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

using Calmorren::Logging::Log;
using Json = Calmorren::Serialization::Json;

constexpr const char* kLogPrefix = "[KVRSDK][Ads][Google] ";

// Fetches the plug-in's Java singleton anew for each call, so no Java reference is held between
// calls.
engine::android::AndroidJavaObject Instance(const char* className) {
  const engine::android::AndroidJavaClass plugIn(className);
  return engine::android::AndroidJavaObject(plugIn.CallStatic<engine::android::JavaObjectPtr>("getInstance"));
}

// Raises `event` with the message read by `read`, when it has subscribers.
template <class Info>
void RaiseWith(SafeEvent<const Info&>& event, const Json& message, Info (*read)(const Json&)) {
  // The message is read only when somebody listens, so one with unreadable fields does no harm to
  // an event without subscribers.
  if (!event.Empty()) event.Raise(read(message));
}

}  // namespace

engine::Task<> GoogleAdProvider::Init(IAdsFacade& adManager) {
  co_await AdProvider::Init(adManager);
  // Without a player loop there is no scene to hold the callback object. The provider still
  // becomes initialised, and messages can be fed to ProcessCallback directly.
  if (engine::PlayerLoop::TryCurrent() != nullptr) {
    // The callback object can outlive this provider. The weak pointer expires with alive_, and
    // later messages are then dropped before this is touched.
    engine::android::CreateCallbackObject(kCallbackObject)
        .On("MessageFromNative", [this, alive = std::weak_ptr<bool>(alive_)](const std::string& message) {
          if (alive.lock()) ProcessCallback(message);
        });
  }
  SetInitialized(true);
}

// The unit settings are not used here, and the floor goes to the plug-in as it is, negative values
// included.
void GoogleAdProvider::RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings&) {
  Log::Info(fmt::format("{}Request interstitial \"{}\" cpm: {}", kLogPrefix, adUnitId, cpmFloor));
  Instance(kInterstitialClass).Call("requestInterstitial", adUnitId, cpmFloor);
}

void GoogleAdProvider::RequestRewardedVideo(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings&) {
  Log::Info(fmt::format("{}Request rewarded video \"{}\" cpm: {}", kLogPrefix, adUnitId, cpmFloor));
  Instance(kRewardedClass).Call("requestRewardedVideo", adUnitId, cpmFloor);
}

void GoogleAdProvider::ShowInterstitial(const std::string& adUnitId, std::function<void()> onClosed) {
  interstitialCallback_ = [this, onClosed = std::move(onClosed)] {
    // The copy is needed: clearing the member on the next line destroys this very closure together
    // with its onClosed. Clearing before the call makes the callback run once and lets it start a
    // new show.
    const auto callback = onClosed;
    interstitialCallback_ = nullptr;
    if (callback) callback();
  };
  Instance(kInterstitialClass).Call("showInterstitial", adUnitId);
}

void GoogleAdProvider::ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> onClosed) {
  // Reset before the plug-in is called, so the result belongs to this show alone.
  rewardedVideoResult_ = false;
  rewardedVideoCallback_ = [this, onClosed = std::move(onClosed)](bool rewarded) {
    // Copied for the same reason as in ShowInterstitial: the closure is gone once the member is
    // cleared.
    const auto callback = onClosed;
    rewardedVideoCallback_ = nullptr;
    if (callback) callback(rewarded);
  };
  Instance(kRewardedClass).Call("showRewardedVideo", adUnitId);
}

void GoogleAdProvider::ProcessCallback(const std::string& message) {
  // Credentials are masked because the raw message goes to the log.
  Log::Verbose(std::string(kLogPrefix) + "MessageFromNative \"" + Calmorren::Http::MaskCredentials(message) + "\"");
  const auto parsed = ParseNativeMessage(message, kLogPrefix);
  if (!parsed) return;
  try {
    Dispatch(parsed->first, parsed->second);
  } catch (const std::exception& error) {
    // Covers failures in reading the message as well as exceptions from event handlers; they end
    // here and do not reach the plug-in's message delivery.
    engine::Log::Exception(error);
  }
}

// An action that matches no branch is ignored without a log entry.
void GoogleAdProvider::Dispatch(const std::string& action, const Json& message) {
  auto& interstitial = Callbacks(AdFormat::Interstitial);
  auto& rewarded = Callbacks(AdFormat::Rewarded);
  const auto finishInterstitial = [this] {
    if (interstitialCallback_) interstitialCallback_();
  };
  const auto finishRewarded = [this] {
    // Does nothing when no show is pending, for instance when a second closing message arrives.
    if (rewardedVideoCallback_) rewardedVideoCallback_(rewardedVideoResult_);
  };
  if (action == "OnInterstitialLoadedEvent") {
    RaiseWith(interstitial.Loaded, message, ReadAdInfo);
  } else if (action == "OnInterstitialLoadFailedEvent") {
    RaiseWith(interstitial.FailedToLoad, message, ReadErrorInfo);
  } else if (action == "OnInterstitialAdFailedToDisplayEvent") {
    RaiseWith(interstitial.FailedToDisplay, message, ReadErrorInfo);
    // Comes after the event, so subscribers hear of the failure before the caller of the show
    // does.
    finishInterstitial();
  } else if (action == "OnInterstitialAdHiddenEvent") {
    RaiseWith(interstitial.Hidden, message, ReadAdInfo);
    finishInterstitial();
  } else if (action == "OnInterstitialAdRevenuePaidEvent") {
    RaiseWith(interstitial.Shown, message, ReadAdInfo);
  } else if (action == "OnInterstitialAdClickedEvent") {
    RaiseWith(interstitial.Clicked, message, ReadAdInfo);
  } else if (action == "OnRewardedAdLoadedEvent") {
    RaiseWith(rewarded.Loaded, message, ReadAdInfo);
  } else if (action == "OnRewardedAdLoadFailedEvent") {
    RaiseWith(rewarded.FailedToLoad, message, ReadErrorInfo);
  } else if (action == "OnRewardedAdDisplayFailedEvent") {
    RaiseWith(rewarded.FailedToDisplay, message, ReadErrorInfo);
    finishRewarded();
  } else if (action == "OnRewardedAdHiddenEvent") {
    RaiseWith(rewarded.Hidden, message, ReadAdInfo);
    finishRewarded();
  } else if (action == "OnRewardedAdRevenuePaidEvent") {
    RaiseWith(rewarded.Shown, message, ReadAdInfo);
  } else if (action == "OnRewardedAdClickedEvent") {
    RaiseWith(rewarded.Clicked, message, ReadAdInfo);
  } else if (action == "OnRewardedAdReceivedRewardEvent") {
    // Raises no event. The flag is read when the hidden or display-failed message finishes the
    // show, so the reward message must come before it to count.
    rewardedVideoResult_ = true;
  }
}

std::string GoogleAdProvider::FakePayloadForAdUnit(const std::string& adUnitId) {
  return Json{
      {"adunit_id", adUnitId}, {"network_name", "Google AdMob"}, {"revenue", 1.0}, {"creative_id", "postbid_creative"}}
      .dump();
}

}  // namespace ads
