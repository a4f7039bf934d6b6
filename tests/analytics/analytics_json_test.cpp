#include "analytics/analytics_json.h"

#include <gtest/gtest.h>

namespace Calmorren::Analytics {
namespace {

TEST(AnalyticsJsonTest, AListOfMapsIsWrittenAsAnArrayOfObjects) {
  AnalyticsMap first;
  first.Add("adunit", std::string("i1"));
  first.Add("revenue", Decimal("0.002"));
  AnalyticsMap second;
  second.Add("ranking_revenue", 1.5);
  AnalyticsMap payload;
  payload.Add("none", MapList{});
  payload.Add("cached", MapList{first, second});
  EXPECT_EQ(ToJsonText(payload), R"({"none":[],"cached":[{"adunit":"i1","revenue":0.002},{"ranking_revenue":1.5}]})");
}

}  // namespace
}  // namespace Calmorren::Analytics
