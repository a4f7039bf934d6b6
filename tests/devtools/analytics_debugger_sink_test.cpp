/*
 * Sends events to AnalyticsDebuggerSink and reads back the JSON text it keeps for each. The first
 * text is compared whole, so key order, line breaks and indentation are all part of what is
 * checked. The last test ties the update signal to the list of records.
 */
#include "devtools/analytics_debugger_sink.h"

#include <gtest/gtest.h>

namespace Calmorren::AnalyticsDebugger {
namespace {

Analytics::AnalyticsEvent Event(std::string name) {
  Analytics::AnalyticsEvent event;
  event.Name = std::move(name);
  return event;
}

TEST(AnalyticsDebuggerSink, WritesTheEventIndentedByTwoSpacesLeavingOutANullPayload) {
  Analytics::AnalyticsEvent event = Event("level_start");
  event.Categories = std::vector<std::string>{"game"};
  event.Data.Add("level", 3);
  event.Data.Add("mode", std::string("normal"));
  // An empty value is dropped together with its key, so the expected "Data" holds just "level" and
  // "mode".
  event.Data.Add("missing", std::monostate{});
  AnalyticsDebuggerSink sink;
  sink.SendEvent(event);
  ASSERT_EQ(sink.LoggedEvents().size(), 1u);
  EXPECT_EQ(sink.LoggedEvents()[0].Name, "level_start");
  EXPECT_EQ(sink.LoggedEvents()[0].Data,
            "{\n"
            "  \"Name\": \"level_start\",\n"
            "  \"Categories\": [\n"
            "    \"game\"\n"
            "  ],\n"
            "  \"Data\": {\n"
            "    \"level\": 3,\n"
            "    \"mode\": \"normal\"\n"
            "  }\n"
            "}");
}

TEST(AnalyticsDebuggerSink, WritesAPayloadWhenThereIsOne) {
  Analytics::AnalyticsEvent event = Event("purchase");
  event.Payload = Analytics::AnalyticsMap();
  event.Payload->Add("ok", true);
  AnalyticsDebuggerSink sink;
  sink.SendEvent(event);
  EXPECT_NE(sink.LoggedEvents()[0].Data.find("\"Payload\": {\n    \"ok\": true\n  }"), std::string::npos);
  // Categories was not set on this event, so its key is left out rather than written as null or as
  // an empty list.
  EXPECT_EQ(sink.LoggedEvents()[0].Data.find("Categories"), std::string::npos);
}

TEST(AnalyticsDebuggerSink, KeepsArrivalOrderAndAnnouncesEachRecordAfterAppendingIt) {
  AnalyticsDebuggerSink sink;
  std::vector<std::size_t> seen;
  // The handler notes the list size at each signal. Signalling before the append would give 0, 1,
  // 2 instead of 1, 2, 3.
  const auto updated = sink.SinkUpdated.Subscribe([&] { seen.push_back(sink.LoggedEvents().size()); });
  for (const char* name : {"first", "second", "third"}) {
    Analytics::AnalyticsEvent event = Event(name);
    sink.SendEvent(event);
  }
  EXPECT_EQ(seen, (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_EQ(sink.LoggedEvents()[0].Name, "first");
  EXPECT_EQ(sink.LoggedEvents()[2].Name, "third");
}

}  // namespace
}  // namespace Calmorren::AnalyticsDebugger
