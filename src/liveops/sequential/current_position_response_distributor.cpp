/*
 * Puts the client's stored position into the sequential-offers entries of a campaigns reply by
 * editing its JSON in place. Complete walks the campaign creatives and then the lasting ones,
 * populating each, noting its instance as sent and extending its retention. Only then are expired
 * instances dropped and the changes saved. Positions come from the migration first and from the
 * tracker otherwise.
 */
#include "liveops/sequential/current_position_response_distributor.h"

#include <fmt/format.h>

#include <limits>
#include <optional>

#include "liveops/api/live_ops_log_tag.h"

namespace Calmorren::LiveOps {
namespace {

constexpr const char* kSequentialOffersType = "offer_container_group";

// A missing member and one of another type both read as empty text, so callers need no error path.
std::string TextMember(const Json& json, const char* name) {
  const auto found = json.find(name);
  return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::int32_t IdMember(const Json& json) {
  const auto found = json.find("id");
  return found != json.end() && found->is_number_integer() ? found->get<std::int32_t>() : 0;
}

// "valid_to" as the unsigned 32-bit seconds it is; none for anything else.
std::optional<DateTime> ValidToMember(const Json& json) {
  const auto found = json.find("valid_to");
  if (found == json.end() || !found->is_number_unsigned()) return std::nullopt;
  const auto seconds = found->get<std::uint64_t>();
  // 4294967295 is still accepted; 4294967296 counts as no end at all, not as a wrapped one.
  if (seconds > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return FromUnixSeconds(static_cast<std::int64_t>(seconds));
}

// Points into the given document, so a write through the result changes the reply itself.
Json* ObjectMember(Json& json, const char* name) {
  const auto found = json.find(name);
  return found != json.end() && found->is_object() ? &*found : nullptr;
}

}  // namespace

SequentialOfferCurrentPositionResponseDistributor::SequentialOfferCurrentPositionResponseDistributor(
    std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> tracker,
    std::shared_ptr<ISequentialOffersCurrentPositionsMigration> migration, Logging::ILoggerFactory& loggerFactory)
    : sequentialOffersCurrentPositionsTracker_(std::move(tracker)),
      sequentialOffersCurrentPositionsMigration_(std::move(migration)),
      logger_(loggerFactory.GetLogger({kSdkTag, "SequentialOffers"})) {}

void SequentialOfferCurrentPositionResponseDistributor::Complete(LiveOpsCampaignsResponse& response) {
  std::set<std::string> sent;
  const DateTime fallbackEnd;  // none of its own: the tracker's retention
  if (response.CreativeModels)
    for (Json& model : *response.CreativeModels) {
      if (!model.is_object()) continue;
      const std::string instanceId = TextMember(model, "instance_id");
      PopulateCurrentPosition(instanceId, IdMember(model), &model);
      sent.insert(instanceId);
      // Has to follow PopulateCurrentPosition: the tracker ignores KeepUntil for an instance
      // without a position, and a new one gets its position there.
      sequentialOffersCurrentPositionsTracker_->KeepUntil(instanceId, fallbackEnd);
    }
  if (response.LastingCreativeModels)
    for (Json& lasting : *response.LastingCreativeModels) {
      if (!lasting.is_object()) continue;
      const std::string instanceId = TextMember(lasting, "instance_id");
      const std::int32_t id = IdMember(lasting);
      // The three parts share one instance and id, so they show the same position: the first entry
      // found migrates or creates it, the later ones read it back. An absent part gives a null
      // model, which is skipped.
      for (const char* part : {"icon", "creative", "shop_creative"})
        PopulateCurrentPosition(instanceId, id, ObjectMember(lasting, part));
      sent.insert(instanceId);
      sequentialOffersCurrentPositionsTracker_->KeepUntil(instanceId, ValidToMember(lasting).value_or(fallbackEnd));
    }
  // Runs after both loops, when sent is complete; earlier, an expired instance that comes later in
  // the reply could lose its position.
  sequentialOffersCurrentPositionsTracker_->DropExpired(sent);
  sequentialOffersCurrentPositionsMigration_->TrySaveCacheData();
  sequentialOffersCurrentPositionsTracker_->TrySaveCacheData();
}

void SequentialOfferCurrentPositionResponseDistributor::PopulateCurrentPosition(const std::string& instanceId,
                                                                                std::int32_t creativeId, Json* model) {
  if (!model) return;
  const auto layout = model->find("layout");
  if (layout == model->end() || !layout->is_array()) return;
  for (Json& entry : *layout) {
    if (!entry.is_object() || TextMember(entry, "type") != kSequentialOffersType) continue;
    Json* value = ObjectMember(entry, "value");
    if (!value) continue;
    std::uint32_t position = 0;
    // With V1 holding 3 for this id and V2 not knowing the instance, the entry gets 3, and a
    // second entry of the instance finds V1 empty and reads 3 from V2. On false, position may
    // still hold a V1 value that V2 refused, so it is overwritten.
    if (!sequentialOffersCurrentPositionsMigration_->MigrateToV2(instanceId, creativeId, position))
      position = sequentialOffersCurrentPositionsTracker_->GetOrCreatePosition(instanceId);
    (*value)["current_position"] = position;
    Write(logger_->Info(),
          fmt::format("Set sequential offers current position for Creative {} to {}.", creativeId, position));
  }
}

}  // namespace Calmorren::LiveOps
