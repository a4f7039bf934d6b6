/*
 * Feeds JSON text to the event records through JsonSerializer and checks what comes out, in both
 * directions. Read parses a text into a record, the tests look at its typed members, and two of
 * them write the record back to JSON. The cases concentrate on input a newer or sparser server
 * reply could hold: unknown activity kinds, nulls, absent members and free-form payloads.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/json_serializer.h"
#include "liveops/api/events/event_models.h"

namespace Calmorren::LiveOps {
namespace {

using Serialization::Json;
using Serialization::JsonSerializer;

template <class T>
T Read(const std::string& text) {
  // The result is unwrapped without a check, so the texts given here have to parse.
  return JsonSerializer().FromText<T>(text).value();
}

struct ActivityTypeCase {
  // The quotes belong to the text, which lets the table hold a bare null beside the strings.
  const char* type;  // JSON text of "type"
  ActivityType expected;
};

// Matching is exact and case-sensitive: "race" gives Race, while "Race" gives None, as do null and
// an unlisted name.
TEST(EventModelsTest, ActivityTypesReadByWireNameAndAnythingElseAsNone) {
  const ActivityTypeCase cases[] = {
      {R"("collection")", ActivityType::Collection},
      {R"("objective")", ActivityType::Objective},
      {R"("race")", ActivityType::Race},
      {R"("client_leaderboard")", ActivityType::Leaderboard},
      {R"("leagues")", ActivityType::Leagues},
      {R"("season_pass")", ActivityType::SeasonPass},
      {R"("treasure_hunt")", ActivityType::None},
      {"null", ActivityType::None},
      {R"("Race")", ActivityType::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(Read<ActivityModel>(std::string(R"({"type": )") + c.type + "}").Type, c.expected);
  }
}

// Three activities arrive, and Activities() filters out "mystery", so "leagues" moves from index 2
// to index 1. An index into one list must not be used on the other.
TEST(EventModelsTest, ActivitiesLeaveOutUnknownKindsButTheReceivedListKeepsThem) {
  const auto event = Read<EventModel>(R"({"event_id": 3, "activities": [
      {"type": "race", "race": {"id": 1, "bots": [{"bot_number": 2}]}},
      {"type": "mystery"},
      {"type": "leagues", "leagues": {"client_leaderboards": [{"tier": 2, "client_leaderboard": {"bot_sets": [{"set_number": 5}]}}]}}]})");
  ASSERT_EQ(event.ReceivedActivities->size(), 3u);
  const auto known = event.Activities();
  ASSERT_EQ(known.size(), 2u);
  EXPECT_EQ(known[0].Type, ActivityType::Race);
  EXPECT_EQ(known[0].Race->Bots->at(0).BotNumber, 2);
  EXPECT_EQ(known[1].Type, ActivityType::Leagues);
  EXPECT_EQ(known[1].Leagues->ClientLeaderboards->at(0).ClientLeaderboard->Bots->at(0).SetNumber, 5);
}

// Any count but zero makes a card new: of a=0, b=2, c=1 the cards b and c remain. A collection
// that never received cards gives an empty list.
TEST(EventModelsTest, NewCardsAreThoseWhoseNewIsNotZeroInReceivedOrder) {
  const auto collection = Read<CollectionModel>(
      R"({"cards": [{"asset_key": "a", "new": 0}, {"asset_key": "b", "new": 2}, {"asset_key": "c", "new": 1}]})");
  const auto cards = collection.GetNewCards();
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].AssetKey, "b");
  EXPECT_EQ(cards[1].AssetKey, "c");
  EXPECT_TRUE(CollectionModel{}.GetNewCards().empty());
}

TEST(EventModelsTest, PayloadsReadCompactAndAreWrittenBackAsObjects) {
  const auto event =
      Read<EventModel>("{\"parameters\": {\"payload\": {\n  \"theme\" : \"winter\",\n  \"n\" : [ 1 ]\n}}}");
  // The spaces and line breaks between tokens are gone, but the members keep the order they
  // arrived in.
  EXPECT_EQ(event.ParametersModel->Payload.Text, R"({"theme":"winter","n":[1]})");
  const Json written = Serialization::ToJson(event);
  ASSERT_TRUE(written["parameters"]["payload"].is_object());
  EXPECT_EQ(written["parameters"]["payload"]["theme"], "winter");
}

TEST(EventModelsTest, MissingAndNullMembersKeepTheirZeroValues) {
  const auto event = Read<EventModel>(R"({"end_at": null, "activities": [{"type": "race"}]})");
  EXPECT_FALSE(event.EndAt);
  EXPECT_EQ(event.Duration, 0);
  EXPECT_FALSE(event.ReceivedActivities->at(0).ParticipationWindow);
  EXPECT_FALSE(event.ReceivedActivities->at(0).EndAt);
  const auto response = Read<EventsCurrentResponse>("{}");
  EXPECT_FALSE(response.events);
  EXPECT_FALSE(response.onboardingEvents);
}

TEST(EventModelsTest, AnEventsReplyReadWriteReadGivesTheSameRecord) {
  const auto first = Read<EventsCurrentResponse>(R"({"events": [{"event_id": 1, "start_at": 5, "type_key": "k",
      "activities": [{"type": "objective", "objective": {"id": 2, "objective_goals": [{"target": 3,
        "localisation_keys": [{"key": "a", "value": "b"}], "objective_settings": {"key": "s", "payload": {"x": 1}}}]}},
       {"type": "season_pass", "season_pass": {"id": 4, "schema_type": "v1", "payload": {}}},
       {"type": "collection", "collection": {"chests": [{"tier": 1, "min_rarities": [1, 2]}]}},
       {"type": "unknown"}]}],
      "onboarding_events": [{"type_key": "k", "position": 2, "configuration_cdn": "c"}]})");
  const std::string written = JsonSerializer().ToText(first, false);
  // The records are compared, not the texts, so the written form may differ from the input above.
  EXPECT_EQ(Read<EventsCurrentResponse>(written), first);
}

}  // namespace
}  // namespace Calmorren::LiveOps
