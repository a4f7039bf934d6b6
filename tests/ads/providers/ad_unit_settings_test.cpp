/*
 * Checks that Get turns a stored JSON value into the asked type where it can and otherwise gives
 * back the caller's default, one table row per kind of value.
 */
#include "ads/providers/ad_unit_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace ads {
namespace {

struct SettingsCase {
  const char* name;
  Calmorren::Serialization::Json value;
  bool asBool;
  int asInt;
};

class AdUnitSettingsGet : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(AdUnitSettingsGet, ConvertsWhatItCanElseGivesTheDefault) {
  const AdUnitSettings settings([] { return std::string("id"); }, nullptr, {{"key", GetParam().value}});
  EXPECT_EQ(settings.Get<bool>("key", false), GetParam().asBool);
  // No row converts to -7, so an asInt of -7 means the default came back: the text "12" gives 12,
  // while "12x" is refused whole instead of being read as 12.
  EXPECT_EQ(settings.Get<int>("key", -7), GetParam().asInt);
  EXPECT_EQ(settings.Get<int>("absent", -7), -7);
}

INSTANTIATE_TEST_SUITE_P(Values, AdUnitSettingsGet,
                         ::testing::Values(SettingsCase{"TextTrue", "true", true, -7},
                                           SettingsCase{"TextNumber", "12", false, 12},
                                           SettingsCase{"MalformedNumber", "12x", false, -7},
                                           SettingsCase{"Boolean", true, true, 1}, SettingsCase{"Number", 3, true, 3},
                                           SettingsCase{"Object", {{"a", 1}}, false, -7}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ads
