/*
 * Answers the request and show calls of a Google ad format with JSON messages sent to one fixed
 * callback object. The constructor builds a single Java instance whose two handlers are set up
 * with the method and action names of the format, so interstitials and rewarded videos share all
 * the logic. Each handler records its call, reads the script and sends the matching messages.
 */
#include "platform/adnetworks/desktop_google_ads.h"

#include <nlohmann/json.hpp>

#include "engine/android/java_object.h"
#include "engine/android/native_message_receiver.h"

namespace platform::adnetworks {
namespace {

using engine::android::JavaValue;
using Args = std::span<const JavaValue>;
using Json = nlohmann::ordered_json;

constexpr const char* kCallbackObject = "CalmorrenGoogleAdProviderCallbacks";

// The flag picks the rest of the message: ad details when true, an error text when false. Load and
// display failures share that text.
void Send(const std::string& action, const std::string& adUnitId, bool ad) {
  Json message{{"action", action}, {"adunit_id", adUnitId}};
  if (ad) {
    message["network_name"] = "Google AdMob";
    message["revenue"] = 1.0;
    message["creative_id"] = "postbid_creative";
  } else {
    message["error_message"] = "No fill";
  }
  engine::android::SendMessageNextFrame(kCallbackObject, "MessageFromNative", message.dump());
}

// Only the first argument is read; a floor passed after it is ignored.
std::string AdUnitOf(Args args) {
  if (args.empty()) throw engine::android::JavaException("missing the ad unit id");
  return engine::android::FromJava<std::string>(args[0]);
}

}  // namespace

DesktopGoogleAds::DesktopGoogleAds(std::string className, std::string requestMethod, std::string showMethod,
                                   Actions actions)
    : JavaClass(std::move(className)) {
  auto instance = std::make_shared<engine::android::JavaObject>(name());
  // The handlers hold shared pointers to the script and the call list instead of this. They see
  // later changes made through script(), and an instance that is still referenced keeps working
  // after the class object is gone.
  instance->Define(requestMethod, [=, script = script_, calls = calls_](Args args) -> JavaValue {
    const std::string adUnitId = AdUnitOf(args);
    calls->push_back(requestMethod + "(" + adUnitId + ")");
    if (script->fill)
      Send(actions.loaded, adUnitId, true);
    else
      Send(actions.loadFailed, adUnitId, false);
    return {};
  });
  instance->Define(showMethod, [=, script = script_, calls = calls_](Args args) -> JavaValue {
    const std::string adUnitId = AdUnitOf(args);
    calls->push_back(showMethod + "(" + adUnitId + ")");
    // No record of loaded ads is kept here, so a show succeeds without an earlier request unless
    // displayFails is set.
    if (script->displayFails) {
      Send(actions.displayFailed, adUnitId, false);
      return {};
    }
    Send(actions.revenuePaid, adUnitId, true);
    if (script->click) Send(actions.clicked, adUnitId, true);
    // A format whose reward action is empty sends no reward, even when watched is true. The reward
    // goes out before hidden, which ends the show.
    if (script->watched && !actions.reward.empty()) Send(actions.reward, adUnitId, true);
    Send(actions.hidden, adUnitId, true);
    return {};
  });
  Define("getInstance", [instance](Args) -> JavaValue { return instance; });
}

std::shared_ptr<DesktopGoogleAds> MakeDesktopGoogleInterstitials() {
  return std::make_shared<DesktopGoogleAds>(
      "com.calmorren.googleadprovider.GoogleInterstitialAdProvider", "requestInterstitial", "showInterstitial",
      DesktopGoogleAds::Actions{"OnInterstitialLoadedEvent", "OnInterstitialLoadFailedEvent",
                                "OnInterstitialAdFailedToDisplayEvent", "OnInterstitialAdHiddenEvent",
                                "OnInterstitialAdRevenuePaidEvent", "OnInterstitialAdClickedEvent", ""});
}

std::shared_ptr<DesktopGoogleAds> MakeDesktopGoogleRewardedVideos() {
  return std::make_shared<DesktopGoogleAds>(
      "com.calmorren.googleadprovider.GoogleRewardedVideoAdProvider", "requestRewardedVideo", "showRewardedVideo",
      DesktopGoogleAds::Actions{"OnRewardedAdLoadedEvent", "OnRewardedAdLoadFailedEvent",
                                "OnRewardedAdDisplayFailedEvent", "OnRewardedAdHiddenEvent",
                                "OnRewardedAdRevenuePaidEvent", "OnRewardedAdClickedEvent",
                                "OnRewardedAdReceivedRewardEvent"});
}

void RegisterDesktopGoogleAds(engine::android::JavaClassRegistry& registry) {
  registry.Register(MakeDesktopGoogleInterstitials());
  registry.Register(MakeDesktopGoogleRewardedVideos());
}

}  // namespace platform::adnetworks
