#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/logger_factory.h"
#include "liveops/api/live_ops_trigger.h"
#include "liveops/api/trigger_request.h"
#include "liveops/core/wire_records.h"

namespace Calmorren::LiveOps {

// What the client remembers of the player between requests and runs: the
// attributes (preference "KVR_LiveOps_Attributes", kept until a 2xx reply
// carried the same value), the trigger queue ("/LiveOps/trigger_queue.json",
// saved after every change, each trigger with its TriggerRequest at the
// same position), the triggers set aside ("/LiveOps/set_aside_triggers.json",
// kept for good) and the last catalogue. Main thread only.
class LiveOpsUser {
 public:
  static constexpr const char* kAttributesPrefsKey = "KVR_LiveOps_Attributes";
  static constexpr const char* kTriggerQueueFile = "/LiveOps/trigger_queue.json";
  static constexpr const char* kSetAsideTriggersFile = "/LiveOps/set_aside_triggers.json";

  // Loads the attributes (unreadable: none, silently) and the queue (each
  // reloaded trigger with a fresh TriggerRequest).
  LiveOpsUser(Logging::ILoggerFactory& loggerFactory, std::string installId);

  [[nodiscard]] const std::string& InstallId() const { return installId_; }
  // An object of key to value, in the order the keys were first set.
  [[nodiscard]] const Json& Attributes() const { return attributes_; }
  [[nodiscard]] const std::deque<LiveOpsRequest::Trigger>& TriggerQueue() const { return triggerQueue_; }
  [[nodiscard]] const std::deque<TriggerRequest>& TriggerRequestQueue() const { return triggerRequestQueue_; }

  // The current catalogue; none until one was received or read.
  [[nodiscard]] const std::shared_ptr<const ::Calmorren::LiveOps::Shop>& Shop() const { return shop_; }
  void SetShop(std::shared_ptr<const ::Calmorren::LiveOps::Shop> shop);
  bool LastShopRequestWasSuccessful = false;

  void SetAttribute(const std::string& key, Json value);
  // Removes every sent attribute whose stored value still equals the sent one.
  void ClearSentAttributes(const std::vector<LiveOpsRequest::Attribute>& sentAttributes);

  TriggerRequest AddTrigger(const ILiveOpsTrigger& trigger);
  // Absent arguments are saved as null.
  TriggerRequest AddTrigger(const std::string& name, std::optional<Json> arguments);
  // Removes the first min(count, length) triggers, completing their
  // requests with true, then saves the queue.
  void ReleaseSentTriggers(std::size_t count);
  // Moves the front trigger out of the queue into the set-aside file (its
  // request is not completed); the file is written before the queue.
  std::optional<LiveOpsRequest::Trigger> SetAsideFrontTrigger();
  void SaveTriggerQueue();

  [[nodiscard]] const std::filesystem::path& TriggerQueueFilePath() const { return triggerQueueFilePath_; }

 private:
  void LoadState();
  void SaveAttributes();

  Logging::ILoggerFactory& loggerFactory_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::filesystem::path triggerQueueFilePath_;
  std::filesystem::path setAsideTriggersFilePath_;
  std::string installId_;
  Json attributes_ = Json::object();
  std::deque<LiveOpsRequest::Trigger> triggerQueue_;
  std::deque<TriggerRequest> triggerRequestQueue_;
  std::shared_ptr<const ::Calmorren::LiveOps::Shop> shop_;
};

}  // namespace Calmorren::LiveOps
