/*
 * Checks the consent string parser on good and bad input. A parse gives either a core segment,
 * with its version and purpose flags, or an error text that names the first problem found.
 */
#include "device/consent/tc_string.h"

#include <gtest/gtest.h>

namespace Calmorren::GoogleCMP {
namespace {

// Core segments written by the TCF v2 bit layout (purpose consents at bits
// 152..175), with a vendor segment after the first dot where noted.
constexpr const char* kTenPurposes = "CBlU_EABlU_EAEsABBENCWEgAP_AAAAAAAAAAAAAAAAA";
constexpr const char* kNoPurpose = "CBlU_EABlU_EAEsABBENCWEgAAAAAAAAAAAAAAAAAAAA";
constexpr const char* kPurposeThree = "CBlU_EABlU_EAEsABBENCWEgACAAAAAAAAAAAAAAAAAA";

TEST(TcStringTest, CountsConsentedPurposesOfTheCoreSegment) {
  struct Case {
    std::string text;
    std::int32_t count;
  };
  // The last case appends a vendor segment to kPurposeThree. The count must stay 1, since only the
  // part before the first dot is counted.
  const Case cases[] = {
      {kTenPurposes, 10},
      {kNoPurpose, 0},
      {kPurposeThree, 1},
      {std::string(kPurposeThree) + ".IFoEUQQgAIQwgIwQABAEAAAAOIAACAIAAAAQAIAgEAACEAAAAAgAQBAAAAAAAGBAAgAAAAAAAAFAAECAA"
                                    "AgAAQARAEQAAAAAJAAIAAgAAAYQEAAAQmAgBC3ZAYzUw",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ParseTcString(c.text);
    ASSERT_TRUE(parsed.core) << parsed.error;
    EXPECT_EQ(parsed.core->version, 2);
    EXPECT_EQ(parsed.core->PurposesConsentsCount(), c.count);
  }
  // The flags are indexed from zero, so purpose three is at index 2.
  EXPECT_TRUE(ParseTcString(kPurposeThree).core->purposesConsent[2]);
}

TEST(TcStringTest, BadStringsGiveAClearError) {
  struct Case {
    std::string text;
    std::string error;
  };
  // ".abc" counts as empty because nothing precedes the dot. The 24-character text holds 24 * 6 =
  // 144 bits and ends before the purpose bits at 152. The version case differs from kTenPurposes
  // only in its first character. The last text is built with an explicit length, because otherwise
  // it would stop at the embedded NUL after 11 characters.
  const Case cases[] = {
      {"", "the consent string is empty"},
      {".abc", "the consent string is empty"},
      {"CBlU_EABlU_EAEsABBENCWEg", "the core segment is too short"},
      {"CBlU_EABlU_EAEsABBENCW=gAP_AAAAAAAAAAAAAAAAA", "the core segment is not base64url"},
      {"BBlU_EABlU_EAEsABBENCWEgAP_AAAAAAAAAAAAAAAAA", "unsupported consent string version 1"},
      {std::string("CBlU_EABlU_\0EAEsABBENCWEgAP_AAAAAAAAAAAAAAAAA", 44), "the core segment is not base64url"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ParseTcString(c.text);
    EXPECT_FALSE(parsed.core);
    EXPECT_EQ(parsed.error, c.error);
  }
}

}  // namespace
}  // namespace Calmorren::GoogleCMP
