/*
 * Checks the exact JSON text written for analytics maps and for single values. ToJsonText is tried
 * on a map holding lists of maps; AppendJson is run once for each ValueCase in the table at the
 * end, and its output is compared with the text stored in that case.
 */
#include "analytics/analytics_json.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace Calmorren::Analytics {
namespace {

TEST(AnalyticsJsonTest, AListOfMapsIsWrittenAsAnArrayOfObjects) {
  AnalyticsMap first;
  first.Add("adunit", std::string("i1"));
  first.Add("revenue", Decimal("0.002"));
  AnalyticsMap second;
  second.Add("ranking_revenue", 1.5);
  AnalyticsMap payload;
  // An empty list is kept as [], and the keys come out in the order of adding: "none" stays ahead
  // of "cached".
  payload.Add("none", MapList{});
  payload.Add("cached", MapList{first, second});
  EXPECT_EQ(ToJsonText(payload), R"({"none":[],"cached":[{"adunit":"i1","revenue":0.002},{"ranking_revenue":1.5}]})");
}

struct ValueCase {
  const char* name;
  AnalyticsValue value;
  std::string json;
  // Lets a failure name the case instead of dumping its bytes.
  friend void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }
};

class AnalyticsValueJson : public testing::TestWithParam<ValueCase> {};

// Appended after text already in the buffer, which stays as it was.
TEST_P(AnalyticsValueJson, IsAppendedInItsJsonForm) {
  std::string out = "x=";
  AppendJson(out, GetParam().value);
  EXPECT_EQ(out, "x=" + GetParam().json);
}

// NaN and infinity have no form in JSON and become null. The stray byte 0xff is replaced by
// U+FFFD, which is three bytes in UTF-8. Unlike an AnalyticsMap, an IntMap is written in key
// order: "a" comes first though "figures" is listed first.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AnalyticsValueJson,
    testing::Values(
        ValueCase{"Absent", std::monostate{}, "null"}, ValueCase{"Text", std::string("MenuScreen"), R"("MenuScreen")"},
        ValueCase{"TextWithEscapes", std::string("a\"b\\c\n\x01"), R"("a\"b\\c\n\u0001")"},
        ValueCase{"NonAsciiText", std::string("caf\xc3\xa9"), "\"caf\xc3\xa9\""},
        ValueCase{"BrokenUtf8IsReplaced", std::string("a\xff"), "\"a\xef\xbf\xbd\""},
        ValueCase{"Int", std::int32_t{-7}, "-7"}, ValueCase{"Long", std::int64_t{63934208893935}, "63934208893935"},
        ValueCase{"FloatInItsShortestForm", 0.1f, "0.1"}, ValueCase{"WholeDouble", 15.0, "15.0"},
        ValueCase{"Double", 0.0125, "0.0125"},
        ValueCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "null"},
        ValueCase{"InfiniteFloat", std::numeric_limits<float>::infinity(), "null"}, ValueCase{"True", true, "true"},
        ValueCase{"False", false, "false"}, ValueCase{"Decimal", Decimal("-4.99"), "-4.99"},
        ValueCase{"IntMap", IntMap{{"figures", 3}, {"a", -1}}, R"({"a":-1,"figures":3})"},
        ValueCase{"EmptyIntMap", IntMap{}, "{}"},
        ValueCase{"OptionalIntMap", OptionalIntMap{{"a", 1}, {"b", std::nullopt}}, R"({"a":1,"b":null})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Calmorren::Analytics
