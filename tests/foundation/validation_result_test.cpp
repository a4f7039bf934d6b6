/*
 * Exercises the validation helpers on three records nested in each other: a slot in a slot group
 * in an ads config. Each Validate writes into the one result passed down, and ValidateMember
 * lengthens the dotted prefix while the nested record runs, so an error names the path to its
 * field. The tests pin the error texts, their order and the return of the prefix to its earlier
 * value.
 */
#include "foundation/validation_result.h"

#include <gtest/gtest.h>

#include <map>

namespace Calmorren::Validation {
namespace {

struct Slot final : IValidatable {
  std::optional<std::string> Placement;
  void Validate(ValidationResult& result) const override { ValidateNotEmpty(result, "Placement", Placement); }
};

struct SlotGroup final : IValidatable {
  std::optional<Slot> Primary;
  int Count = 0;
  void Validate(ValidationResult& result) const override {
    ValidateMember(result, "Primary", Primary);
    ValidateNotNegative(result, "Count", Count);
  }
};

struct AdsConfig final : IValidatable {
  std::map<std::string, std::string> IosTokenRemap;
  std::optional<std::map<std::string, std::string>> AndroidTokenRemap;
  SlotGroup InterstitialAdSlots;
  std::optional<SlotGroup> RewardedAdSlots;
  void Validate(ValidationResult& result) const override {
    ValidateNotEmpty(result, "IosTokenRemap", IosTokenRemap);
    ValidateNotEmpty(result, "AndroidTokenRemap", AndroidTokenRemap);
    ValidateMember(result, "InterstitialAdSlots", InterstitialAdSlots);
    ValidateMember(result, "RewardedAdSlots", RewardedAdSlots);
  }
};

TEST(ValidationResult, FreshResultHasNoErrorsList) {
  ValidationResult result;
  EXPECT_FALSE(result.IsError());
  EXPECT_EQ(result.Errors(), nullptr);
  result.AddErrors(nullptr);
  EXPECT_FALSE(result.IsError());
  // An empty list counts like a null one: adding no messages must not turn the result into an
  // error.
  const std::vector<std::string> none;
  result.AddErrors(&none);
  EXPECT_FALSE(result.IsError());
}

TEST(ValidationResult, NestedRecordsReportUnderDottedPrefixes) {
  AdsConfig config;
  config.IosTokenRemap = {{"a", "b"}};
  // This slot is present but has no Placement, which is an error, while the unset RewardedAdSlots
  // adds none.
  config.InterstitialAdSlots.Primary = Slot{};
  config.InterstitialAdSlots.Count = -1;
  const ValidationResult result = Validate(config);
  ASSERT_TRUE(result.IsError());
  // Errors stand in the order of the Validate calls. Count is checked after Primary, so its line
  // also shows that the prefix went back from "InterstitialAdSlots.Primary" to
  // "InterstitialAdSlots".
  EXPECT_EQ(*result.Errors(), (std::vector<std::string>{"AndroidTokenRemap is null or empty",
                                                        "InterstitialAdSlots.Primary: Placement is null or empty",
                                                        "InterstitialAdSlots: Count is negative"}));
  EXPECT_FALSE(result.Prefix().has_value());
  EXPECT_EQ(ValidationFailureText("AdsConfig", result),
            "AdsConfig validation failed:\n  AndroidTokenRemap is null or empty\n"
            "  InterstitialAdSlots.Primary: Placement is null or empty\n  InterstitialAdSlots: Count is negative");
}

TEST(ValidationResult, PrefixIsRestoredAfterNestedValidation) {
  ValidationResult result;
  result.SetPrefix("InterstitialAdSlots");
  result.AddError("x");
  ValidateWithPrefix(Slot{}, result, "Primary");
  EXPECT_EQ(result.Prefix(), "InterstitialAdSlots");
  EXPECT_EQ(*result.Errors(), (std::vector<std::string>{"InterstitialAdSlots: x",
                                                        "InterstitialAdSlots.Primary: Placement is null or empty"}));
}

TEST(ValidationResult, AValidRecordHasNoErrors) {
  AdsConfig config;
  config.IosTokenRemap = {{"a", "b"}};
  config.AndroidTokenRemap = std::map<std::string, std::string>{{"c", "d"}};
  // A default group passes because Primary is unset and a Count of 0 is not negative.
  config.RewardedAdSlots = SlotGroup{};
  EXPECT_FALSE(Validate(config).IsError());
}

}  // namespace
}  // namespace Calmorren::Validation
