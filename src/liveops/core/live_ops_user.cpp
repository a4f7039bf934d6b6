/*
 * Keeps the player's attributes and pending triggers across runs, the attributes in a player
 * preference and the triggers in a JSON file. Two deques run in step, one with the triggers and
 * one with the requests their callers hold, so each push or pop on one needs its partner on the
 * other. Construction reloads both stores, and later changes are written back at once. Triggers
 * leave from the front, in the order they were added.
 */
#include "liveops/core/live_ops_user.h"

#include <algorithm>

#include "engine/prefs/player_prefs.h"
#include "engine/runtime/application.h"
#include "liveops/core/live_ops_json.h"

namespace Calmorren::LiveOps {
namespace {

// A missing, unparsable or non-object preference gives an empty object, so attributes_ can be
// indexed by key from the start.
Json LoadAttributes() {
  if (!engine::PlayerPrefs::HasKey(LiveOpsUser::kAttributesPrefsKey)) return Json::object();
  try {
    const auto json =
        Serialization::JsonSerializer::Parse(engine::PlayerPrefs::GetString(LiveOpsUser::kAttributesPrefsKey));
    if (json && json->is_object()) return *json;
  } catch (const std::exception&) {
    // An unreadable preference reads as no attributes.
  }
  return Json::object();
}

}  // namespace

// The file paths are joined as text because the constants begin with a slash: the path operator /
// would treat them as absolute and drop the data directory.
LiveOpsUser::LiveOpsUser(Logging::ILoggerFactory& loggerFactory, std::string installId)
    : loggerFactory_(loggerFactory),
      logger_(GetHttpLogger(loggerFactory)),
      triggerQueueFilePath_(engine::Application::PersistentDataPath().string() + kTriggerQueueFile),
      setAsideTriggersFilePath_(engine::Application::PersistentDataPath().string() + kSetAsideTriggersFile),
      installId_(std::move(installId)),
      attributes_(LoadAttributes()) {
  LoadState();
}

void LiveOpsUser::LoadState() {
  const auto triggers = LiveOpsJson::DeserializeFromFile<std::vector<LiveOpsRequest::Trigger>>(
      triggerQueueFilePath_, loggerFactory_, std::vector<LiveOpsRequest::Trigger>{});
  if (!triggers) return;
  for (const auto& trigger : *triggers) {
    triggerQueue_.push_back(trigger);
    // The request handed out in an earlier run is gone; a fresh one keeps the positions of the two
    // queues aligned.
    triggerRequestQueue_.emplace_back();
  }
}

void LiveOpsUser::SetShop(std::shared_ptr<const ::Calmorren::LiveOps::Shop> shop) {
  Write(logger_->Info(), "Shop updated");
  shop_ = std::move(shop);
}

void LiveOpsUser::SetAttribute(const std::string& key, Json value) {
  attributes_[key] = std::move(value);
  SaveAttributes();
}

void LiveOpsUser::ClearSentAttributes(const std::vector<LiveOpsRequest::Attribute>& sentAttributes) {
  for (const auto& sent : sentAttributes) {
    const auto stored = attributes_.find(sent.Key);
    // An attribute changed while the request was under way no longer equals the sent value and
    // stays for a later request: sent 3, stored 4, kept.
    if (stored != attributes_.end() && *stored == sent.Arguments.Value) attributes_.erase(stored);
  }
  SaveAttributes();
}

void LiveOpsUser::SaveAttributes() {
  engine::PlayerPrefs::SetString(kAttributesPrefsKey, Serialization::JsonSerializer::Dump(attributes_, false));
}

TriggerRequest LiveOpsUser::AddTrigger(const ILiveOpsTrigger& trigger) {
  return AddTrigger(trigger.Name(), trigger.Arguments());
}

TriggerRequest LiveOpsUser::AddTrigger(const std::string& name, std::optional<Json> arguments) {
  triggerRequestQueue_.emplace_back();
  triggerQueue_.push_back({name, std::move(arguments)});
  SaveTriggerQueue();
  return triggerRequestQueue_.back();
}

void LiveOpsUser::ReleaseSentTriggers(std::size_t count) {
  // A count beyond the queue is cut to its length: 5 with 3 queued releases 3.
  count = std::min(count, triggerQueue_.size());
  for (std::size_t i = 0; i < count; ++i) {
    triggerQueue_.pop_front();
    // Copied because the pop destroys the front element, and completed after both pops, so code
    // run by the completion sees queues of equal length.
    const TriggerRequest request = triggerRequestQueue_.front();
    triggerRequestQueue_.pop_front();
    request.Tcs.TrySetResult(true);
  }
  SaveTriggerQueue();
}

std::optional<LiveOpsRequest::Trigger> LiveOpsUser::SetAsideFrontTrigger() {
  if (triggerQueue_.empty()) return std::nullopt;
  // The move empties the front element in memory, so the queue must not be saved again before the
  // pop below; the file on disk still holds the full trigger until then.
  LiveOpsRequest::Trigger trigger = std::move(triggerQueue_.front());
  // Kept before it leaves the queue: a kill between the two writes leaves
  // it in both, never in neither.
  auto setAside = LiveOpsJson::DeserializeFromFile<std::vector<LiveOpsRequest::Trigger>>(
                      setAsideTriggersFilePath_, loggerFactory_, std::vector<LiveOpsRequest::Trigger>{})
                      .value_or(std::vector<LiveOpsRequest::Trigger>{});
  setAside.push_back(trigger);
  LiveOpsJson::SerializeToFile(setAsideTriggersFilePath_, std::optional(setAside), loggerFactory_);
  triggerQueue_.pop_front();
  triggerRequestQueue_.pop_front();
  SaveTriggerQueue();
  return trigger;
}

void LiveOpsUser::SaveTriggerQueue() {
  // The whole queue is rewritten on each save. A failed write is logged, not thrown, so the file
  // then lags behind memory until a later save succeeds.
  const std::vector<LiveOpsRequest::Trigger> triggers(triggerQueue_.begin(), triggerQueue_.end());
  LiveOpsJson::SerializeToFile(triggerQueueFilePath_, std::optional(triggers), loggerFactory_);
}

}  // namespace Calmorren::LiveOps
