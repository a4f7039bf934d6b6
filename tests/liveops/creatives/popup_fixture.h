#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "foundation/logger_factory.h"
#include "liveops/api/i_triggers_facade.h"
#include "liveops/core/live_ops_process_delegate.h"
#include "liveops/creatives/layout_interactivity.h"
#include "liveops/creatives/creative_model.h"
#include "liveops/core/live_ops_time.h"

namespace Calmorren::LiveOps::testing {

// Keeps every trigger sent, as name and arguments.
class RecordingTriggersFacade final : public ITriggersFacade {
 public:
  struct Sent {
    std::string name;
    Serialization::Json arguments;
  };
  TriggerRequest SendTrigger(const std::string& name, std::optional<Serialization::Json> arguments) override {
    // Missing arguments are stored as an empty object, so a test can compare the JSON without
    // checking for a value first.
    sent.push_back({name, arguments.value_or(Serialization::Json::object())});
    return {};
  }
  TriggerRequest SendTrigger(const ILiveOpsTrigger& trigger) override {
    // Goes through the overload above, as SendTriggers does for each of its triggers, so sent
    // holds one record per trigger in sending order, whichever method was called.
    return SendTrigger(trigger.Name(), trigger.Arguments());
  }
  std::vector<TriggerRequest> SendTriggers(const std::vector<const ILiveOpsTrigger*>& triggers) override {
    std::vector<TriggerRequest> requests;
    for (const auto* trigger : triggers) requests.push_back(SendTrigger(*trigger));
    return requests;
  }
  std::vector<Sent> sent;
};

class FixedTime final : public ITime {
 public:
  explicit FixedTime(DateTime now) : now(now) {}
  [[nodiscard]] DateTime GetNowDataTime() const override { return now; }
  // Public and writable: a test moves time by assigning here, and the clock stands still
  // otherwise.
  DateTime now;
};

// Answers purchases as told and prices two store products.
class FakeProcessDelegate final : public ILiveOpsProcessDelegate {
 public:
  [[nodiscard]] bool HasCachedRewardedVideo() const override { return videoReady; }
  engine::Task<bool> MakePurchase(const Serialization::Json& offer) override {
    // The offer is recorded before the outcome is decided, so a purchase that is told to fail is
    // listed too.
    purchases.push_back(offer);
    co_return purchaseSucceeds;
  }
  [[nodiscard]] std::optional<LiveOpsStoreProductMetadata> GetStoreProductMetadata(
      const std::string& id) const override {
    if (id == "glimo.coins.small") return LiveOpsStoreProductMetadata{"$0.99", 0.99, "USD"};
    if (id == "glimo.coins.large") return LiveOpsStoreProductMetadata{"$9.99", 9.99, "USD"};
    // Any other id counts as unknown to the store and has no price.
    return std::nullopt;
  }
  // Echoing the key lets a test tell from a label which key was looked up, without a translation
  // table.
  [[nodiscard]] std::string GetTranslation(const std::string& key) const override { return key; }

  bool videoReady = false;
  bool purchaseSucceeds = true;
  std::vector<Serialization::Json> purchases;
};

// Keeps every action reported, in order.
struct Interactions final : ILayoutInteractivity {
  void Interact(const std::string& name, ElementTypeManifest kind) override {
    calls.emplace_back(name, kind);
  }
  std::vector<std::pair<std::string, ElementTypeManifest>> calls;
};

// A loop with a world, for popup trees built in code.
class PopupTest : public ::testing::Test {
 protected:
  // The world is created before a derived fixture's constructor or a test body makes its first
  // object.
  PopupTest() { loop_.Service<engine::World>(); }

  static std::shared_ptr<CreativeModel> Model(std::int32_t id, const std::vector<nlohmann::json>& layout) {
    // The vector becomes a JSON array, so the entries keep their order, which matters when two
    // share a name.
    return CreativeModel::Read({{"id", id}, {"internal_name", "popup"}, {"layout", layout}});
  }
  static nlohmann::json Entry(const std::string& type, const std::string& name, nlohmann::json value) {
    // The JSON library turns a braced list of pairs that start with strings into an object, so
    // this gives one layout entry with three members.
    return {{"type", type}, {"internal_name", name}, {"value", std::move(value)}};
  }

  // Declared first, so the loop and its world are destroyed after the log capture.
  engine::PlayerLoop loop_;
  engine::LogCapture log_;
  Logging::ILoggerFactory& loggers_ = Logging::LoggerFactory::Default();
};

}  // namespace Calmorren::LiveOps::testing
