/*
 * Checks how layout entries are read from JSON into typed values and written back.
 * ReadElementLayout picks the value record by the entry's type text, and LayoutAs gives access to
 * it, or null if the entry holds another kind. An unknown type is tolerated, while a known type
 * with a malformed value throws.
 */
#include <gtest/gtest.h>

#include "liveops/creatives/element_layout.h"

namespace Calmorren::LiveOps {
namespace {

// Reading such an entry loses data: the name and the value are dropped, and writing it gives the
// type alone, as an empty string where the entry had none.
TEST(ElementLayoutTest, AnUnknownTypeReadsAsAFallbackEntryWithoutItsName) {
  for (const Json& json : {Json{{"type", "sparkles"}, {"internal_name", "title"}, {"value", {{"text", "x"}}}},
                           Json{{"internal_name", "title"}}}) {
    const auto entry = ReadElementLayout(json);
    ASSERT_NE(dynamic_cast<FallbackElementLayout*>(entry.get()), nullptr) << json;
    EXPECT_EQ(entry->InternalName(), "") << json;
    EXPECT_EQ(entry->Write(), Json({{"type", json.value("type", "")}}));
  }
}

TEST(ElementLayoutTest, EachTypeTextReadsItsValueRecord) {
  const auto text = ReadElementLayout({{"type", "text"}, {"internal_name", "t"}, {"value", {{"text", "Hi"}}}});
  ASSERT_NE(LayoutAs<TextLayoutValue>(text.get()), nullptr);
  EXPECT_EQ(LayoutAs<TextLayoutValue>(text.get())->Value().Text, "Hi");

  const auto piggy = ReadElementLayout(
      {{"type", "piggy_bank_container"},
       {"internal_name", "p"},
       {"value", {{"accumulated_amount", 40}, {"max_amount", 120}, {"min_break_amount", 50}, {"min_amount", 7}}}});
  ASSERT_NE(LayoutAs<PiggyBankContainerLayoutValue>(piggy.get()), nullptr);
  // The record's minimum is filled from min_break_amount, 50, and not from min_amount, 7. Both are
  // in the entry so that a mix-up shows.
  EXPECT_EQ(LayoutAs<PiggyBankContainerLayoutValue>(piggy.get())->Value().MinAmount, 50u);

  const auto group = ReadElementLayout(
      {{"type", "offer_container_group"},
       {"internal_name", "g"},
       {"value", {{"current_position", 4}, {"products", {{{"price_type", "free"}}, {{"price_type", "ads"}}}}}}});
  ASSERT_NE(LayoutAs<SequentialOffersLayoutValue>(group.get()), nullptr);
  const auto& offers = LayoutAs<SequentialOffersLayoutValue>(group.get())->Value();
  EXPECT_EQ(offers.currentPosition, 4u);
  ASSERT_EQ(offers.offers.size(), 2u);
  // Products keep their order, which matters because a sequence position is turned into an index
  // into this list.
  EXPECT_EQ(offers.offers[1].priceType, PriceType::Ads);
}

// The end is read as seconds since 1970, so 86400, one day, gives 2 January 1970. A missing end is
// no error, so callers have to recognise the default date themselves.
TEST(ElementLayoutTest, ATimerWithoutItsEndHasTheZeroDate) {
  const auto none = ReadElementLayout({{"type", "timer"}, {"internal_name", "t"}, {"value", Json::object()}});
  EXPECT_EQ(LayoutAs<TimerLayoutValue>(none.get())->Value().TimeStamp(), DateTime());
  const auto set = ReadElementLayout({{"type", "timer"}, {"internal_name", "t"}, {"value", {{"timer", 86400}}}});
  EXPECT_EQ(LayoutAs<TimerLayoutValue>(set.get())->Value().TimeStamp(), DateTime(1970, 1, 2, 0, 0, 0));
}

// Only the name belongs to the copy. Setting the product to 9 through the original shows in the
// copy as well, so a change meant for one of them reaches both.
TEST(ElementLayoutTest, ACopySharesTheValueUnderItsNewName) {
  const auto offer = ReadElementLayout(
      {{"type", "offer_container"}, {"internal_name", "offer"}, {"value", {{"product_id", 7}}}});
  const auto copy = offer->GetCopy("other");
  EXPECT_EQ(copy->InternalName(), "other");
  EXPECT_EQ(copy->Type(), "offer_container");
  LayoutAs<OfferContainerLayoutValue>(offer.get())->Value().productId = 9;
  EXPECT_EQ(LayoutAs<OfferContainerLayoutValue>(copy.get())->Value().productId, 9u);
}

// A number where text is expected is neither converted nor replaced by a default: the exception
// reaches the caller of the read.
TEST(ElementLayoutTest, AValueOfTheWrongShapeFailsTheRead) {
  EXPECT_THROW(ReadElementLayout({{"type", "text"}, {"internal_name", "t"}, {"value", {{"text", 5}}}}),
               std::exception);
}

TEST(ElementLayoutTest, AnEntryIsWrittenWithItsTypeNameAndValue) {
  const Json json{{"type", "app_link_button"}, {"internal_name", "go"}, {"value", {{"app_link", "glimo://shop"}}}};
  EXPECT_EQ(ReadElementLayout(json)->Write(), json);
}

}  // namespace
}  // namespace Calmorren::LiveOps
