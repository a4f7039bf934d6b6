/*
 * Models the events feed as plain value records, each with its own table of JSON keys. The data
 * nests from EventsCurrentResponse through EventModel and ActivityModel down to goals, cards, bots
 * and rewards, and the records are defined innermost first because the outer ones hold them by
 * value. Optional members keep an absent entry apart from a zero or an empty list, and equality
 * sees that difference too. The records check no ranges and no links between fields; that is left
 * to whoever reads them.
 */
#pragma once

// The events feed: the replies of "/api/v3/events/current" and
// "/api/v2/events/open_chests", the "events" and "onboarding_events" of the
// init reply and the content of "/LiveOps/v2/eventsX.json". Only the listed
// keys are read and written; missing ones keep their zero value. The client
// reads nothing here but the two filtered views; the game gets them as read.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json_codec.h"
#include "liveops/api/fallback_enum_codec.h"
#include "liveops/api/item_content.h"
#include "liveops/api/payload_text.h"

namespace Calmorren::LiveOps {

using RewardList = std::optional<std::vector<CachedItemContent>>;

// A text not listed, or null, reads as None; None has no text of its own.
enum class ActivityType : std::int32_t {
  // Also the default of ActivityModel::Type, so an activity sent without a type is treated like
  // one of an unknown kind and is dropped by EventModel::Activities.
  None = 0,
  Collection = 1,
  Objective = 2,
  Race = 3,
  Leaderboard = 4,
  Leagues = 5,
  SeasonPass = 6,
};
// The texts are the wire names and cannot all be derived from the enumerators: Leaderboard is
// "client_leaderboard". None is left out of the table, which is why it has no text.
GLIMO_JSON_ENUM_NAMES(ActivityType, {ActivityType::Collection, "collection"}, {ActivityType::Objective, "objective"},
                      {ActivityType::Race, "race"}, {ActivityType::Leaderboard, "client_leaderboard"},
                      {ActivityType::Leagues, "leagues"}, {ActivityType::SeasonPass, "season_pass"})

}  // namespace Calmorren::LiveOps

namespace Calmorren::Serialization {
// This specialisation must come before ActivityModel, whose JSON record needs a codec for its
// `Type`. The LiveOps namespace is closed and reopened around it because a specialisation has to
// be declared in a namespace that encloses the primary template.
template <>
struct JsonCodec<LiveOps::ActivityType> : LiveOps::FallbackEnumCodec<LiveOps::ActivityType> {};
}  // namespace Calmorren::Serialization

namespace Calmorren::LiveOps {

// A wrapper around one payload, used for an event's parameters and for the settings of
// leaderboards and their bots.
struct ParametersModel {
  PayloadText Payload;
  // Defaulted equality compares every member, here and in the other records. A new member joins it
  // by itself, but its JSON key has to be added to the record macro by hand.
  bool operator==(const ParametersModel&) const = default;
  GLIMO_JSON_RECORD(ParametersModel, GLIMO_JSON_NAMED(Payload, "payload"))
};

// Both halves are optional, so an entry without a value differs from one whose value is an empty
// text.
struct LocalisationKey {
  std::optional<std::string> Key;
  std::optional<std::string> Value;
  bool operator==(const LocalisationKey&) const = default;
  GLIMO_JSON_RECORD(LocalisationKey, GLIMO_JSON_NAMED(Key, "key"), GLIMO_JSON_NAMED(Value, "value"))
};

// A key with its payload. Objectives, their goals and races share this shape, each under a JSON
// key of its own record.
struct ObjectiveSettingsModel {
  std::optional<std::string> Key;
  PayloadText Payload;
  bool operator==(const ObjectiveSettingsModel&) const = default;
  GLIMO_JSON_RECORD(ObjectiveSettingsModel, GLIMO_JSON_NAMED(Key, "key"), GLIMO_JSON_NAMED(Payload, "payload"))
};

struct ObjectiveGoalModel {
  // The goal's own settings. The enclosing ObjectiveModel has a member with the same JSON key one
  // level higher, and neither is filled from the other.
  std::optional<ObjectiveSettingsModel> ObjectiveSettings;
  // Not optional, so a missing target and a sent 0 look the same.
  std::int32_t Target = 0;
  RewardList Rewards;
  std::optional<std::vector<LocalisationKey>> LocalisationKeys;
  bool operator==(const ObjectiveGoalModel&) const = default;
  GLIMO_JSON_RECORD(ObjectiveGoalModel, GLIMO_JSON_NAMED(ObjectiveSettings, "objective_settings"),
                    GLIMO_JSON_NAMED(Target, "target"), GLIMO_JSON_NAMED(Rewards, "rewards"),
                    GLIMO_JSON_NAMED(LocalisationKeys, "localisation_keys"))
};

struct ObjectiveModel {
  std::int32_t Id = 0;
  // Rewards of the objective as a whole, held apart from the rewards that each goal carries.
  RewardList Rewards;
  std::optional<std::vector<ObjectiveGoalModel>> ObjectiveGoals;
  std::optional<ObjectiveSettingsModel> ObjectiveSettings;
  bool operator==(const ObjectiveModel&) const = default;
  GLIMO_JSON_RECORD(ObjectiveModel, GLIMO_JSON_NAMED(Id, "id"), GLIMO_JSON_NAMED(Rewards, "rewards"),
                    GLIMO_JSON_NAMED(ObjectiveGoals, "objective_goals"),
                    GLIMO_JSON_NAMED(ObjectiveSettings, "objective_settings"))
};

struct CollectionChest {
  std::uint32_t Tier = 0;
  // Absent and empty lists stay distinct; test the optional before reading the elements.
  std::optional<std::vector<std::uint32_t>> MinRarities;
  bool operator==(const CollectionChest&) const = default;
  GLIMO_JSON_RECORD(CollectionChest, GLIMO_JSON_NAMED(Tier, "tier"), GLIMO_JSON_NAMED(MinRarities, "min_rarities"))
};

struct CollectionCard {
  std::optional<std::string> AssetKey;
  std::uint32_t Rarity = 0;
  std::uint32_t Quantity = 0;
  // A number, not a flag: GetNewCards takes any value other than 0 as new, so 1 and 3 both count.
  std::uint32_t New = 0;
  std::uint32_t Position = 0;
  // Separate from `Rewards` below; a card may carry either list, both or neither.
  RewardList DuplicateConversion;
  RewardList Rewards;
  bool operator==(const CollectionCard&) const = default;
  GLIMO_JSON_RECORD(CollectionCard, GLIMO_JSON_NAMED(AssetKey, "asset_key"), GLIMO_JSON_NAMED(Rarity, "rarity"),
                    GLIMO_JSON_NAMED(Quantity, "quantity"), GLIMO_JSON_NAMED(New, "new"),
                    GLIMO_JSON_NAMED(Position, "position"),
                    GLIMO_JSON_NAMED(DuplicateConversion, "duplicate_conversion"), GLIMO_JSON_NAMED(Rewards, "rewards"))
};

// A collection with its chests and cards, where the rewards here stand beside those held by single
// cards.
struct CollectionModel {
  std::uint32_t Id = 0;
  RewardList Rewards;
  std::optional<std::vector<CollectionChest>> Chests;
  std::optional<std::vector<CollectionCard>> Cards;

  // The cards whose "new" is not 0, in received order.
  [[nodiscard]] std::vector<CollectionCard> GetNewCards() const {
    // The result holds copies, so changing it leaves `Cards` untouched. Cards with `New` of 0, 2
    // and 1 give the second and the third, in that order.
    std::vector<CollectionCard> cards;
    // An absent card list gives an empty result, the same as a list without new cards.
    if (Cards)
      std::copy_if(Cards->begin(), Cards->end(), std::back_inserter(cards), [](const auto& c) { return c.New; });
    return cards;
  }

  bool operator==(const CollectionModel&) const = default;
  GLIMO_JSON_RECORD(CollectionModel, GLIMO_JSON_NAMED(Id, "id"), GLIMO_JSON_NAMED(Rewards, "rewards"),
                    GLIMO_JSON_NAMED(Chests, "chests"), GLIMO_JSON_NAMED(Cards, "cards"))
};

struct RaceBotSpeedModel {
  std::int32_t Target = 0;
  // Equality compares this float exactly, so speeds that differ only by rounding make two records
  // unequal.
  float Speed = 0;
  bool operator==(const RaceBotSpeedModel&) const = default;
  GLIMO_JSON_RECORD(RaceBotSpeedModel, GLIMO_JSON_NAMED(Target, "target"), GLIMO_JSON_NAMED(Speed, "speed"))
};

// One bot of a race with its list of target and speed pairs. The minimum and maximum are stored as
// read, with no ordering or clamping.
struct RaceBotModel {
  std::int32_t BotNumber = 0;
  std::int32_t MinimumRange = 0;
  std::int32_t MaximumRange = 0;
  std::optional<std::vector<RaceBotSpeedModel>> Speeds;
  bool operator==(const RaceBotModel&) const = default;
  GLIMO_JSON_RECORD(RaceBotModel, GLIMO_JSON_NAMED(BotNumber, "bot_number"),
                    GLIMO_JSON_NAMED(MinimumRange, "minimum_range"), GLIMO_JSON_NAMED(MaximumRange, "maximum_range"),
                    GLIMO_JSON_NAMED(Speeds, "speeds"))
};

// Ties a list of rewards to a rank. Races and leaderboards both use it, under the key
// "ranked_rewards".
struct RankedRewardsModel {
  std::int32_t Rank = 0;
  RewardList Rewards;
  bool operator==(const RankedRewardsModel&) const = default;
  GLIMO_JSON_RECORD(RankedRewardsModel, GLIMO_JSON_NAMED(Rank, "rank"), GLIMO_JSON_NAMED(Rewards, "rewards"))
};

struct RaceModel {
  std::uint32_t Id = 0;
  std::int32_t Target = 0;
  // Optional, unlike `Target`, so a reference of 0 can be told from one that was not sent.
  std::optional<std::int32_t> PlayerSpeedReference;
  std::optional<std::vector<RankedRewardsModel>> RankedRewards;
  std::optional<std::vector<RaceBotModel>> Bots;
  // Uses the objective settings type for its shape only; the JSON key here is "activity_settings".
  std::optional<ObjectiveSettingsModel> ActivitySettings;
  bool operator==(const RaceModel&) const = default;
  GLIMO_JSON_RECORD(RaceModel, GLIMO_JSON_NAMED(Id, "id"), GLIMO_JSON_NAMED(Target, "target"),
                    GLIMO_JSON_NAMED(PlayerSpeedReference, "player_speed_reference"),
                    GLIMO_JSON_NAMED(RankedRewards, "ranked_rewards"), GLIMO_JSON_NAMED(Bots, "bots"),
                    GLIMO_JSON_NAMED(ActivitySettings, "activity_settings"))
};

struct LeaderboardBotModel {
  std::int32_t SetNumber = 0;
  std::int32_t BotsNumber = 0;
  std::int32_t MinimumRange = 0;
  std::int32_t MaximumRange = 0;
  // Stored under "bots_settings", although the member of the same name in LeaderboardModel uses
  // "leaderboard_settings". The key table decides the JSON name, so renaming a member does not
  // change the wire format.
  std::optional<ParametersModel> ParametersSettingsModel;
  bool operator==(const LeaderboardBotModel&) const = default;
  GLIMO_JSON_RECORD(LeaderboardBotModel, GLIMO_JSON_NAMED(SetNumber, "set_number"),
                    GLIMO_JSON_NAMED(BotsNumber, "bots_number"), GLIMO_JSON_NAMED(MinimumRange, "minimum_range"),
                    GLIMO_JSON_NAMED(MaximumRange, "maximum_range"),
                    GLIMO_JSON_NAMED(ParametersSettingsModel, "bots_settings"))
};

// A leaderboard's bots are "bot_sets" (a race's are "bots").
struct LeaderboardModel {
  std::int32_t Id = 0;
  // False when the key is missing, so the feed has to switch it on explicitly.
  bool WinFlowAnimation = false;
  std::optional<std::vector<RankedRewardsModel>> RankedRewards;
  std::optional<std::vector<LeaderboardBotModel>> Bots;
  std::optional<ParametersModel> ParametersSettingsModel;
  bool operator==(const LeaderboardModel&) const = default;
  GLIMO_JSON_RECORD(LeaderboardModel, GLIMO_JSON_NAMED(Id, "id"),
                    GLIMO_JSON_NAMED(WinFlowAnimation, "win_flow_animation"),
                    GLIMO_JSON_NAMED(RankedRewards, "ranked_rewards"), GLIMO_JSON_NAMED(Bots, "bot_sets"),
                    GLIMO_JSON_NAMED(ParametersSettingsModel, "leaderboard_settings"))
};

// Wraps a leaderboard with a tier and two level numbers. The leaderboard is optional, so an entry
// can have a tier and nothing to show for it.
struct ClientLeaderboardModel {
  std::int32_t Tier = 0;
  std::int32_t PromotionLevel = 0;
  std::int32_t DemotionLevel = 0;
  std::optional<LeaderboardModel> ClientLeaderboard;
  bool operator==(const ClientLeaderboardModel&) const = default;
  GLIMO_JSON_RECORD(ClientLeaderboardModel, GLIMO_JSON_NAMED(Tier, "tier"),
                    GLIMO_JSON_NAMED(PromotionLevel, "promotion_level"),
                    GLIMO_JSON_NAMED(DemotionLevel, "demotion_level"),
                    GLIMO_JSON_NAMED(ClientLeaderboard, "client_leaderboard"))
};

// Leaderboards inside leagues sit one step deeper than a plain one: each list entry is a
// ClientLeaderboardModel, and its `ClientLeaderboard` holds the LeaderboardModel.
struct LeaguesModel {
  std::optional<std::vector<ClientLeaderboardModel>> ClientLeaderboards;
  bool operator==(const LeaguesModel&) const = default;
  GLIMO_JSON_RECORD(LeaguesModel, GLIMO_JSON_NAMED(ClientLeaderboards, "client_leaderboards"))
};

struct SeasonPass {
  std::uint32_t Id = 0;
  // Optional text kept beside the payload; nothing here compares the two or picks a reader by it.
  std::optional<std::string> SchemaType;
  PayloadText Payload;
  bool operator==(const SeasonPass&) const = default;
  GLIMO_JSON_RECORD(SeasonPass, GLIMO_JSON_NAMED(Id, "id"), GLIMO_JSON_NAMED(SchemaType, "schema_type"),
                    GLIMO_JSON_NAMED(Payload, "payload"))
};

// One activity of an event; `Type` says which of the kind members it fills.
struct ActivityModel {
  std::int64_t StartAt = 0;
  // Absent means no end was sent, which differs from an end of 0. `StartAt` makes no such
  // difference and reads 0 in both cases.
  std::optional<std::int64_t> EndAt;
  ActivityType Type = ActivityType::None;
  std::optional<std::string> ConfigRef;
  // Nothing ties these optionals to `Type`: a `Type` of Race does not prove that `Race` is set, so
  // check the member before using it.
  std::optional<ObjectiveModel> Objective;
  std::optional<CollectionModel> Collection;
  std::optional<RaceModel> Race;
  std::optional<LeaderboardModel> Leaderboard;
  std::optional<LeaguesModel> Leagues;
  // The type is written with its full path because the member has the same name, which would
  // otherwise hide the type inside this struct.
  std::optional<::Calmorren::LiveOps::SeasonPass> SeasonPass;
  std::optional<std::int64_t> ParticipationWindow;
  std::int32_t Duration = 0;
  bool operator==(const ActivityModel&) const = default;
  GLIMO_JSON_RECORD(ActivityModel, GLIMO_JSON_NAMED(StartAt, "start_at"), GLIMO_JSON_NAMED(EndAt, "end_at"),
                    GLIMO_JSON_NAMED(Type, "type"), GLIMO_JSON_NAMED(ConfigRef, "config_ref"),
                    GLIMO_JSON_NAMED(Objective, "objective"), GLIMO_JSON_NAMED(Collection, "collection"),
                    GLIMO_JSON_NAMED(Race, "race"), GLIMO_JSON_NAMED(Leaderboard, "client_leaderboard"),
                    GLIMO_JSON_NAMED(Leagues, "leagues"), GLIMO_JSON_NAMED(SeasonPass, "season_pass"),
                    GLIMO_JSON_NAMED(ParticipationWindow, "participation_window"),
                    GLIMO_JSON_NAMED(Duration, "duration"))
};

// One event with its own start, end and duration; each of its activities carries separate ones,
// and none are derived from the others here.
struct EventModel {
  // Read from "event_id", not from "id" as in the records nested below it.
  std::int32_t Id = 0;
  std::int32_t EventConfigurationId = 0;
  std::int64_t StartAt = 0;
  std::optional<std::int64_t> EndAt;
  std::optional<std::string> TypeKey;
  // Written with its full path for the same reason as ActivityModel::SeasonPass: the member and
  // its type share a name.
  std::optional<::Calmorren::LiveOps::ParametersModel> ParametersModel;
  std::optional<std::vector<ActivityModel>> ReceivedActivities;  // as sent, unknown kinds included
  std::int32_t Duration = 0;

  // The received activities of a known kind, in received order.
  [[nodiscard]] std::vector<ActivityModel> Activities() const {
    // Builds a new vector of copies on each call, so keep the result when looping over it more
    // than once. With types race, None and leagues it returns the first and the third, while
    // `ReceivedActivities` still holds all three for writing back.
    std::vector<ActivityModel> known;
    if (ReceivedActivities)
      std::copy_if(ReceivedActivities->begin(), ReceivedActivities->end(), std::back_inserter(known),
                   [](const ActivityModel& activity) { return activity.Type != ActivityType::None; });
    return known;
  }

  bool operator==(const EventModel&) const = default;
  GLIMO_JSON_RECORD(EventModel, GLIMO_JSON_NAMED(Id, "event_id"),
                    GLIMO_JSON_NAMED(EventConfigurationId, "event_configuration_id"),
                    GLIMO_JSON_NAMED(StartAt, "start_at"), GLIMO_JSON_NAMED(EndAt, "end_at"),
                    GLIMO_JSON_NAMED(TypeKey, "type_key"), GLIMO_JSON_NAMED(ParametersModel, "parameters"),
                    GLIMO_JSON_NAMED(ReceivedActivities, "activities"), GLIMO_JSON_NAMED(Duration, "duration"))
};

// An onboarding entry holds no activities itself, only a type key, a position and an optional text
// for its configuration.
struct OnboardingEventModel {
  std::optional<std::string> TypeKey;
  std::int32_t Position = 0;
  std::optional<std::string> ConfigurationCdn;
  bool operator==(const OnboardingEventModel&) const = default;
  GLIMO_JSON_RECORD(OnboardingEventModel, GLIMO_JSON_NAMED(TypeKey, "type_key"), GLIMO_JSON_NAMED(Position, "position"),
                    GLIMO_JSON_NAMED(ConfigurationCdn, "configuration_cdn"))
};

using EventModels = std::optional<std::vector<EventModel>>;
using OnboardingEventModels = std::optional<std::vector<OnboardingEventModel>>;

// The outermost record. Each list may be absent on its own, and an absent list is not equal to an
// empty one, so callers must test the optionals before looping.
struct EventsCurrentResponse {
  EventModels events;
  OnboardingEventModels onboardingEvents;
  bool operator==(const EventsCurrentResponse&) const = default;
  GLIMO_JSON_RECORD(EventsCurrentResponse, GLIMO_JSON_NAMED(events, "events"),
                    GLIMO_JSON_NAMED(onboardingEvents, "onboarding_events"))
};

}  // namespace Calmorren::LiveOps
