/*
 * Compares the events built by the typed senders with a table in a text file. The event catalogue
 * is expanded into one call per sender, CapturingAnalytics keeps the resulting events, and
 * Describe turns their maps into the table's notation. Rows are matched by position, so the
 * catalogue and the text file must list operations in the same order. A second test checks real
 * values and nulls through JSON.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "analytics/analytics_json.h"
#include "analytics/api/i_analytics.h"

namespace Calmorren::Analytics {
namespace {

// Keeps what the typed senders hand to SendEvent.
class CapturingAnalytics final : public IAnalytics {
 public:
  // Has no counter to return a reference to, so a sender that asked for one would fail the test
  // loudly.
  IEventCounter& EventCounter() override { throw std::logic_error("not used"); }
  void Init() override {}
  // Stores a copy, since the event arrives by reference and belongs to the sender.
  void SendEvent(AnalyticsEvent& analyticsEvent) override { events.push_back(analyticsEvent); }
  void AddDecorators(const std::vector<std::shared_ptr<IAnalyticsDecorator>>&,
                     const std::vector<std::string>&) override {}
  void AddSinks(const std::vector<std::shared_ptr<IAnalyticsSink>>&, const std::vector<std::string>&) override {}
  void AddPreprocessors(const std::vector<std::shared_ptr<IAnalyticsPreprocessor>>&,
                        const std::vector<std::string>&) override {}
  void AddPostprocessors(const std::vector<std::shared_ptr<IAnalyticsPostprocessor>>&,
                         const std::vector<std::string>&) override {}
  std::vector<AnalyticsEvent> events;
};

// Marks text that came from an argument, so Describe can tell it from text fixed by the catalogue.
constexpr const char* kArgumentText = "<argument>";

// Maps get an entry and text gets the marker, so that each has a recognizable value; the remaining
// types are value-initialized, numbers to zero.
template <class T>
T Sample() {
  if constexpr (std::is_same_v<T, EventArgs::Text>)
    return std::string(kArgumentText);
  else if constexpr (std::is_same_v<T, Decimal>)
    return Decimal("1.5");
  else if constexpr (std::is_same_v<T, EventArgs::IntMapArg>)
    return IntMap{{"a", 1}};
  else if constexpr (std::is_same_v<T, EventArgs::OptionalIntMapArg>)
    return OptionalIntMap{{"a", 1}};
  else
    return T{};
}

// Indexed by the variant's active alternative, so the names must follow the order of
// AnalyticsValue's types.
std::string TypeName(const AnalyticsValue& value) {
  static const char* const names[] = {"null",    "text", "int32",   "int64",           "float32",
                                      "float64", "bool", "decimal", "map<text,int32>", "map<text,int32?>"};
  return names[value.index()];
}

// Fixed text is written as key=value and everything else as key:type, for example
// `argument_type=to` but `screen_name:text`. An absent map gives `<no map>`, an empty one an empty
// string.
std::string Describe(const std::optional<AnalyticsMap>& map) {
  std::string text;
  if (!map) return "<no map>";
  for (const auto& [key, value] : map->entries()) {
    if (!text.empty()) text += ',';
    const auto* constant = std::get_if<std::string>(&value);
    text += constant && *constant != kArgumentText ? key + "=" + *constant : key + ":" + TypeName(value);
  }
  return text;
}

std::string Trim(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

struct Row {
  std::string operation;
  AnalyticsEvent event;
};

// Every typed sender, called with sample arguments.
std::vector<Row> SendEveryOperation() {
  // Each catalogue entry makes one call and records one name, which keeps `operations` and
  // `hub.events` in step. A sender that sent nothing would shift the later rows and make at()
  // throw at the end.
  CapturingAnalytics hub;
  std::vector<std::string> operations;
#define GLIMO_SAMPLE_ARGUMENT(map, type, key) Sample<EventArgs::type>()
#define GLIMO_ANALYTICS_EVENT(Record, name, categories, constants, fields) \
  hub.Send##Record(GLIMO_PP_LIST_COMMA(GLIMO_SAMPLE_ARGUMENT, fields));    \
  operations.push_back("Send" #Record);
#include "analytics/api/event_catalogue.inc"
#undef GLIMO_ANALYTICS_EVENT
#undef GLIMO_SAMPLE_ARGUMENT
  std::vector<Row> rows;
  for (std::size_t i = 0; i < operations.size(); ++i) rows.push_back(Row{operations[i], hub.events.at(i)});
  return rows;
}

TEST(EventCatalogueTest, EveryOperationBuildsTheEventOfItsTableRow) {
  std::ifstream file(std::string(GLIMO_SOURCE_DIR) + "/tests/analytics/event_catalogue.txt");
  ASSERT_TRUE(file);
  std::vector<std::vector<std::string>> expected;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> columns;
    std::stringstream stream(line);
    for (std::string column; std::getline(stream, column, '|');) columns.push_back(Trim(column));
    // getline yields no column after a final separator, so short rows are padded with empty text
    // to keep the five indexes below valid.
    columns.resize(5);
    expected.push_back(columns);
  }
  const auto rows = SendEveryOperation();
  // Stops here on a mismatch, because the loop uses one index for both lists.
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& [operation, e] = rows[i];
    SCOPED_TRACE(operation);
    std::string categories;
    for (const auto& category : e.Categories.value()) categories += (categories.empty() ? "" : ",") + category;
    EXPECT_EQ(operation, expected[i][0]);
    EXPECT_EQ(e.Name, expected[i][1]);
    EXPECT_EQ(categories, expected[i][2]);
    EXPECT_EQ(Describe(e.Data), expected[i][3]);
    EXPECT_EQ(Describe(e.Payload), expected[i][4]);
  }
}

TEST(EventCatalogueTest, ArgumentsLandUnderTheirKeysAndNullsStayNull) {
  CapturingAnalytics hub;
  hub.SendHostAppUpdateEvent("1.0", "2.0", "Lobby", "main", "2.0");
  // An absent argument must appear as a JSON null under its key, not vanish, and the same holds
  // for a null inside a map.
  hub.SendGlimoGameGameEndEvent(std::nullopt, "goal", 1.5f, 4, std::nullopt, OptionalIntMap{{"orders", std::nullopt}});
  EXPECT_EQ(ToJsonText(hub.events[0].Data),
            R"({"argument_type":"to","screen_name":"Lobby","game_type":"main","argument_value":"2.0"})");
  EXPECT_EQ(ToJsonText(*hub.events[0].Payload), R"({"from":"1.0","to":"2.0"})");
  EXPECT_EQ(ToJsonText(hub.events[1].Data), "{}");
  EXPECT_EQ(ToJsonText(*hub.events[1].Payload),
            R"({"game_result":null,"game_end_reason":"goal","game_length":1.5,"moves_count":4,"goals":null,)"
            R"("goal_progress":{"orders":null}})");
  // JSON shows 1.5 for a float and a double alike, so the stored type is checked directly.
  EXPECT_TRUE(std::holds_alternative<float>(*hub.events[1].Payload->Find("game_length")));
}

}  // namespace
}  // namespace Calmorren::Analytics
