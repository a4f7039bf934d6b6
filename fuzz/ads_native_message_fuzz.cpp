// Network plug-in messages are outside input: any text on the bridge, to
// a bidding adapter with every event subscribed, is handled or dropped and
// never crashes or escapes as an exception.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ads/networks/network_adapters.h"
#include "engine/runtime/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Log::SetStderrEnabled(false);
  const std::string text(reinterpret_cast<const char*>(data), size);
  ads::MetaAdProvider adapter;
  auto& events = adapter.Callbacks(ads::AdFormat::Interstitial);
  std::vector<engine::Subscription> subscriptions;
  for (auto* event : {&events.Loaded, &events.Shown, &events.Clicked, &events.Hidden})
    subscriptions.push_back(event->Subscribe([](const ads::AdInfo&) {}));
  for (auto* event : {&events.FailedToLoad, &events.FailedToDisplay})
    subscriptions.push_back(event->Subscribe([](const ads::ErrorInfo&) {}));
  subscriptions.push_back(events.Expired.Subscribe([](const std::string&) {}));
  adapter.ProcessCallback(text);
  return 0;
}
