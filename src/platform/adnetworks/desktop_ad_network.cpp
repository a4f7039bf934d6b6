/*
 * Plays an ad network plug-in through Java-style objects: the class constructor makes an adapter,
 * and the adapter makes ad units. Handlers record the call, consult script_ and pass their JSON to
 * Answer, which sends it on a later frame. Adapters and units hold no state of their own beyond
 * the unit id; calls, tokens, loaded units and the callback target live in the DesktopAdNetwork.
 * "configure" must come first, since it supplies the target the answers go to.
 */
#include "platform/adnetworks/desktop_ad_network.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/android/native_message_receiver.h"
#include "engine/async/awaitables.h"
#include "engine/runtime/player_loop.h"
#include "platform/adnetworks/desktop_google_ads.h"
#include "platform/adnetworks/desktop_publisher_signals.h"

namespace platform::adnetworks {
namespace {

using engine::android::FromJava;
using engine::android::JavaException;
using engine::android::JavaObject;
using engine::android::JavaObjectPtr;
using engine::android::JavaValue;
using Args = std::span<const JavaValue>;
using Json = nlohmann::ordered_json;

const JavaValue& Argument(Args args, std::size_t index, const char* method) {
  if (index >= args.size()) throw JavaException(std::string("missing argument of ") + method);
  return args[index];
}

double Now() { return engine::PlayerLoop::Current().time().realtime_since_startup(); }

// Both parameters are taken by value because they must live in the coroutine across the wait for
// the next frame.
engine::Task<> NotifyNextFrame(JavaObjectPtr receiver, std::string message) {
  co_await engine::NextFrame();
  const std::vector<JavaValue> args{JavaValue(std::move(message))};
  receiver->Call("Notify", args);
}

}  // namespace

DesktopAdNetwork::DesktopAdNetwork(std::string className, std::string networkName, std::string bidder)
    : JavaClass(std::move(className)), networkName_(std::move(networkName)), bidder_(std::move(bidder)) {
  // The adapters and units capture the raw this pointer, so this object must outlive them.
  DefineConstructor([this](Args) -> JavaValue { return MakeAdapter(); });
}

std::size_t DesktopAdNetwork::CallCount(std::string_view method) const {
  return static_cast<std::size_t>(std::ranges::count(calls_, method, &Call::method));
}

// script_ is read at the moment of answering, so a change applies from the next answer on. Without
// a receiver, the named object gets the message even when answerThroughReceiver is set.
void DesktopAdNetwork::Answer(std::string message) const {
  if (script_.silent) return;
  if (script_.answerThroughReceiver && receiver_)
    NotifyNextFrame(receiver_, std::move(message)).Forget();
  else
    engine::android::SendMessageNextFrame(callbackObject_, "MessageFromNative", std::move(message));
}

std::string DesktopAdNetwork::Loaded(const std::string& adUnitId, const std::string& creativeId,
                                     std::optional<double> revenue) const {
  Json message{{"action", "OnInterstitialLoadedEvent"},
               {"adunit_id", adUnitId},
               {"network_name", networkName_},
               {"creative_id", creativeId}};
  // The key is left out rather than sent as null or zero when there is no revenue.
  if (revenue) message["revenue"] = *revenue;
  return message.dump();
}

JavaObjectPtr DesktopAdNetwork::MakeAdapter() {
  auto adapter = std::make_shared<JavaObject>(name());
  adapter->Define("configure", [this](Args args) -> JavaValue {
    callbackObject_ = FromJava<std::string>(Argument(args, 0, "configure"));
    receiver_ = FromJava<JavaObjectPtr>(Argument(args, 1, "configure"));
    // Configuring again restarts the wait for readiness.
    configuredAt_ = Now();
    calls_.push_back({"configure", "", {args.begin(), args.end()}});
    return {};
  });
  adapter->Define("isInitialized", [this](Args) -> JavaValue {
    calls_.push_back({"isInitialized", "", {}});
    // With readyAfterSeconds 2 and "configure" at 10.0, this is false at 11.5 and true from 12.0
    // on. It is also false before any "configure".
    return configuredAt_ && script_.readyAfterSeconds >= 0 && Now() - *configuredAt_ >= script_.readyAfterSeconds;
  });
  adapter->Define("getInterstitialAdUnit", [this](Args args) -> JavaValue {
    const auto adUnitId = FromJava<std::string>(Argument(args, 0, "getInterstitialAdUnit"));
    calls_.push_back({"getInterstitialAdUnit", adUnitId, {args.begin(), args.end()}});
    if (script_.noUnitObject) return {};
    return MakeUnit(adUnitId);
  });
  return adapter;
}

JavaObjectPtr DesktopAdNetwork::MakeUnit(const std::string& adUnitId) {
  auto unit = std::make_shared<JavaObject>(name() + "$AdUnit");
  // The id is captured by value, since the unit's handlers run long after MakeUnit's reference
  // parameter is gone.
  const auto record = [this, adUnitId](const char* method, Args args) {
    calls_.push_back({method, adUnitId, {args.begin(), args.end()}});
  };
  const auto failed = [adUnitId](const char* action, const std::string& error) {
    return Json{{"action", action}, {"adunit_id", adUnitId}, {"error_message", error}}.dump();
  };
  unit->Define("requestWithCpmFloor", [=, this](Args args) -> JavaValue {
    record("requestWithCpmFloor", args);
    // The floor is kept in the recorded arguments but is not compared with anything; fill alone
    // decides.
    if (!script_.fill) {
      Answer(failed("OnInterstitialLoadFailedEvent", "No fill"));
      return {};
    }
    // Each load adds an entry and each successful show removes one, so two loads of a unit allow
    // two shows.
    loadedUnits_.push_back(adUnitId);
    Answer(Loaded(adUnitId, script_.creativeId, script_.revenue));
    return {};
  });
  unit->Define("requestWithBidPayload", [=, this](Args args) -> JavaValue {
    record("requestWithBidPayload", args);
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object and so ends in the load-failed answer.
    const Json payload = Json::parse(FromJava<std::string>(Argument(args, 0, "requestWithBidPayload")), nullptr, false);
    // is_object has to come first, because value() throws on anything else. The check for an empty
    // bidder matters too: a payload without "network" yields an empty string, which would
    // otherwise match it.
    const bool renders = payload.is_object() && payload.value("network", "") == bidder_ && !bidder_.empty();
    if (!renders) {
      Answer(failed("OnInterstitialLoadFailedEvent", "The bid payload could not be rendered"));
      return {};
    }
    loadedUnits_.push_back(adUnitId);
    // Only a numeric price becomes revenue: 1.5 is passed on as 1.5, while the string "1.5" leaves
    // "revenue" out.
    const auto price = payload.find("price");
    Answer(Loaded(adUnitId, payload.value("creative_id", script_.creativeId),
                  price != payload.end() && price->is_number() ? std::optional(price->get<double>()) : std::nullopt));
    return {};
  });
  unit->Define("requestBiddingToken", [=, this](Args args) -> JavaValue {
    record("requestBiddingToken", args);
    if (script_.tokenError) {
      Answer(
          Json{{"action", "OnTokenCollectionFailed"}, {"adUnitId", adUnitId}, {"error", *script_.tokenError}}.dump());
      return {};
    }
    // The running number starts at 1 and makes each token of this network distinct, which lets a
    // test tell which request a token came from.
    tokens_.push_back("qmvtoken-" + bidder_ + "-" + std::to_string(tokens_.size() + 1) + "-7f3a9c");
    // Token messages spell the key "adUnitId", whereas the load and show messages use "adunit_id".
    Answer(Json{{"action", "OnTokenCollected"}, {"adUnitId", adUnitId}, {"token", tokens_.back()}}.dump());
    return {};
  });
  unit->Define("show", [=, this](Args args) -> JavaValue {
    record("show", args);
    const auto loaded = std::ranges::find(loadedUnits_, adUnitId);
    // A scripted display failure returns before the erase, so the unit stays loaded and can be
    // shown once displayFails is cleared.
    if (script_.displayFails || loaded == loadedUnits_.end()) {
      Answer(failed("OnInterstitialAdFailedToDisplayEvent",
                    loaded == loadedUnits_.end() ? "No ad loaded" : "Display failed"));
      return {};
    }
    loadedUnits_.erase(loaded);
    const std::string info = Loaded(adUnitId, script_.creativeId, script_.revenue);
    // Every show message carries the same fields as a loaded message; only the value of "action"
    // is replaced.
    const auto as = [&info](const char* action) {
      Json message = Json::parse(info);
      message["action"] = action;
      return message.dump();
    };
    // Revenue is sent before the optional click, and hidden comes last, as it closes the show.
    Answer(as("OnInterstitialAdRevenuePaidEvent"));
    if (script_.click) Answer(as("OnInterstitialAdClickedEvent"));
    Answer(as("OnInterstitialAdHiddenEvent"));
    return {};
  });
  return unit;
}

std::shared_ptr<DesktopAdNetwork> FindDesktopAdNetwork(const engine::android::JavaClassRegistry& registry,
                                                       std::string_view className) {
  // The cast passes a null result through, so an unregistered name needs no check of its own.
  return std::dynamic_pointer_cast<DesktopAdNetwork>(registry.Find(className));
}

void RegisterDesktopAdNetworks(engine::android::JavaClassRegistry& registry) {
  RegisterDesktopPublisherSignals(registry);
  RegisterDesktopGoogleAds(registry);
  registry.Register(
      std::make_shared<DesktopAdNetwork>("com.calmorren.metaadprovider.MetaAdProvider", "Facebook", "facebook"));
  registry.Register(
      std::make_shared<DesktopAdNetwork>("com.calmorren.liftoffadprovider.LiftoffAdProvider", "Liftoff", "vungle"));
  registry.Register(
      std::make_shared<DesktopAdNetwork>("com.calmorren.inmobiadprovider.InMobiAdProvider", "InMobi", ""));
  registry.Register(
      std::make_shared<DesktopAdNetwork>("com.calmorren.bidmachineadprovider.BidMachineAdProvider", "BidMachine", ""));
}

}  // namespace platform::adnetworks
