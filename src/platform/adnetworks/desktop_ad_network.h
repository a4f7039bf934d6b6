#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/java_class.h"
#include "engine/android/java_class_registry.h"
#include "engine/android/java_object.h"

namespace platform::adnetworks {

// How a desktop network plug-in answers; tests change it while it runs.
struct NetworkScript {
  // Unscaled seconds after "configure" before "isInitialized" answers
  // true; negative: never.
  double readyAfterSeconds = 0;
  // Whether a floor load fills (a bid payload fills when it renders).
  bool fill = true;
  // "revenue" of a floor load's loaded message; none leaves it out.
  std::optional<double> revenue;
  std::string creativeId = "desktop_creative";
  // "requestBiddingToken" fails with this error.
  std::optional<std::string> tokenError;
  bool displayFails = false;
  bool click = false;
  // Answers through the receiver proxy instead of the named object.
  bool answerThroughReceiver = false;
  // Sends no message at all (a plug-in that hangs).
  bool silent = false;
  // "getInterstitialAdUnit" answers null.
  bool noUnitObject = false;
};

// The desktop stand-in of one of the maker's network plug-in classes
// ("com.calmorren.metaadprovider.MetaAdProvider" …): "<init>",
// "configure"(callbackObjectName, receiver), "isInitialized",
// "getInterstitialAdUnit"(id) and, on the unit, "requestWithCpmFloor",
// "show", "requestBiddingToken" and "requestWithBidPayload". Every answer
// is one JSON message on a later frame, as the device sends it. A bid
// payload renders when it is a JSON object whose "network" is this
// plug-in's bidder; its "creative_id" and "price" go into the loaded
// message. Records every call.
class DesktopAdNetwork final : public engine::android::JavaClass {
 public:
  struct Call {
    std::string method;
    std::string adUnitId;
    std::vector<engine::android::JavaValue> args;
  };

  // `bidder`: the bidder name payloads carry (empty for direct networks).
  DesktopAdNetwork(std::string className, std::string networkName, std::string bidder);

  NetworkScript& script() { return script_; }
  [[nodiscard]] const std::vector<Call>& calls() const { return calls_; }
  [[nodiscard]] std::size_t CallCount(std::string_view method) const;
  // The tokens handed out so far.
  [[nodiscard]] const std::vector<std::string>& tokens() const { return tokens_; }

 private:
  engine::android::JavaObjectPtr MakeAdapter();
  engine::android::JavaObjectPtr MakeUnit(const std::string& adUnitId);
  void Answer(std::string message) const;
  [[nodiscard]] std::string Loaded(const std::string& adUnitId, const std::string& creativeId,
                                   std::optional<double> revenue) const;

  std::string networkName_;
  std::string bidder_;
  NetworkScript script_;
  std::vector<Call> calls_;
  std::vector<std::string> tokens_;
  std::string callbackObject_;
  engine::android::JavaObjectPtr receiver_;
  std::optional<double> configuredAt_;
  std::vector<std::string> loadedUnits_;
};

// The stand-in of `className` in `registry`; null when another class is
// registered there.
std::shared_ptr<DesktopAdNetwork> FindDesktopAdNetwork(const engine::android::JavaClassRegistry& registry,
                                                       std::string_view className);

// Meta, Liftoff, InMobi and BidMachine, ready at once and filling, and
// the publisher signals of Liftoff and InMobi and the Google plug-in.
void RegisterDesktopAdNetworks(engine::android::JavaClassRegistry& registry);

}  // namespace platform::adnetworks
