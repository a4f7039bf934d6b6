/*
 * Checks what a creative reads from its JSON layout and how a failed show cleans up. Small helpers
 * build offers, layout entries and whole records, which CreativeModel::Read turns into models.
 * StoreProductIds and GetOffers choose from the same kinds of entries by different rules: offer
 * groups count for the offers but not for the store ids, and piggy offers count for neither. The
 * show cases pack a template into a bundle in memory, so no download is involved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "foundation/logger_factory.h"
#include "liveops/creatives/creative.h"
#include "liveops/creatives/creative_model.h"
#include "liveops/creatives/empty_live_ops_file.h"
#include "liveops/creatives/live_ops_popup_component.h"
#include "liveops/files/asset_bundle_live_ops_file.h"

namespace Calmorren::LiveOps::testing {
namespace {

// The price object is added only when a store product id is given, so free and ad offers carry no
// price at all.
Json Offer(std::uint32_t productId, const char* priceType, const char* storeProductId = nullptr) {
  Json offer = {{"product_type", "cash_product"}, {"product_id", productId}, {"price_type", priceType}};
  if (storeProductId) offer["price"] = {{"store_product_id", storeProductId}, {"value", 0.99}};
  return offer;
}

Json Entry(const char* type, const char* name, Json value) {
  return {{"type", type}, {"internal_name", name}, {"value", std::move(value)}};
}

// With nullopt the "layout" key is left out entirely, which the model must tell apart from an
// empty or unsuitable layout.
std::shared_ptr<CreativeModel> ModelWith(std::optional<Json> layout) {
  Json record = {{"id", 7}, {"internal_name", "sale"}, {"type", "offer"}};
  if (layout) record["layout"] = *layout;
  return CreativeModel::Read(record);
}

struct StoreProductIdsCase {
  const char* name;
  std::optional<Json> layout;
  // nullopt stands for a creative without a layout, while an empty vector stands for a layout that
  // holds no real-money offer.
  std::optional<std::vector<std::string>> expected;
};

TEST(CreativeModelTest, StoreProductIdsAreTheRealMoneyOfferContainersProductsOnceEach) {
  // An offer with two store products: its normal price under coins.small and its sale price under
  // coins.small.cut. Both ids are expected, the normal one first.
  Json priceCut = Offer(3, "store_product", "coins.small");
  priceCut["sale"] = {{"sale_type", "price_cut"},
                      {"price", {{"store_product_id", "coins.small.cut"}, {"value", 0.49}}}};
  // In the case of two offers, product ids 1 and 2 differ but share the store id coins.small, so
  // it is listed once. Duplicates are judged by the store id, not by the offer.
  const StoreProductIdsCase cases[] = {
      {"no layout", std::nullopt, std::nullopt},
      {"no real-money offer",
       Json::array({Entry("text", "title", {{"text", "Sale"}}), Entry("offer_container", "free", Offer(1, "free"))}),
       std::vector<std::string>{}},
      {"two offers of one product",
       Json::array({Entry("offer_container", "a", Offer(1, "store_product", "coins.small")),
                    Entry("offer_container", "b", Offer(2, "store_product", "coins.small"))}),
       std::vector<std::string>{"coins.small"}},
      {"a price cut of another product, price first", Json::array({Entry("offer_container", "cut", priceCut)}),
       std::vector<std::string>{"coins.small", "coins.small.cut"}},
      {"piggy offers and offer groups do not count",
       Json::array({Entry("piggy_offer_container", "piggy", Offer(4, "store_product", "piggy.bank")),
                    Entry("offer_container_group", "road",
                          {{"products", Json::array({Offer(5, "store_product", "coins.road")})}}),
                    Entry("offer_container", "last", Offer(6, "store_product", "coins.large"))}),
       std::vector<std::string>{"coins.large"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ModelWith(c.layout)->StoreProductIds, c.expected);
  }
}

TEST(CreativeModelTest, OffersAreTheGroupsInOrderThenTheOfferContainersWithoutPiggyOffers) {
  // The single offer is placed first on purpose. The expected order 10, 11, 20, 30 puts both
  // groups ahead of it, so returning offers in layout order would fail, and the piggy offer 40
  // must be missing.
  const Json layout = Json::array({
      Entry("offer_container", "single", Offer(30, "store_product", "coins.large")),
      Entry("piggy_offer_container", "piggy", Offer(40, "store_product", "piggy.bank")),
      Entry("offer_container_group", "road",
            {{"products", Json::array({Offer(10, "store_product", "coins.small"), Offer(11, "free")})}}),
      Entry("offer_container_group", "second road", {{"products", Json::array({Offer(20, "ads")})}}),
  });
  auto& loggerFactory = Logging::LoggerFactory::Default();
  const Creative creative(ModelWith(layout), std::make_shared<EmptyLiveOpsFile>(), loggerFactory);
  std::vector<std::uint32_t> productIds;
  for (const auto& offer : creative.GetOffers()) productIds.push_back(offer.productId);
  EXPECT_EQ(productIds, (std::vector<std::uint32_t>{10, 11, 20, 30}));

  // A missing layout gives an empty list here, unlike StoreProductIds, which gives no value.
  const Creative withoutLayout(ModelWith(std::nullopt), std::make_shared<EmptyLiveOpsFile>(), loggerFactory);
  EXPECT_TRUE(withoutLayout.GetOffers().empty());
}

struct FailedShowCase {
  const char* name;
  const char* popupTemplate;
};

// Both failures must end the same way: the task completes with null, an error naming the creative
// is logged, Displayed is not raised and nothing stays in the world.
TEST(CreativeTest, AShowThatFailsLogsTheCreativeGivesNoneAndLeavesNoInstance) {
  // The second template has a popup component, but its timer element is named "title", and the
  // model's entry of that name is a text. It therefore fails later than the first, when elements
  // are matched with their entries.
  const FailedShowCase cases[] = {
      {"a template without a popup component", R"({"name": "Popup"})"},
      {"an element whose entry is of another kind",
       R"({"name": "Popup", "components": [{"type": "Calmorren.LiveOps.LiveOpsPopupComponent"}],
           "children": [{"name": "Title", "components": [
             {"type": "Calmorren.LiveOps.TimerPopupElementComponent", "internalName": "title"}]}]})"},
  };
  // The templates name their components by type string, so the types are registered before a
  // template is instantiated.
  RegisterLiveOpsPopupComponentTypes();
  auto& loggerFactory = Logging::LoggerFactory::Default();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The log and the player loop are new for each case, so a message or an object left by one
    // case cannot affect the next.
    engine::LogCapture log;
    engine::PlayerLoop loop;
    loop.Service<engine::World>();
    const auto file = std::make_shared<AssetBundleLiveOpsFile>(
        engine::AssetBundle::Open(
            engine::AssetBundle::Pack({{"sale", engine::AssetBundle::Kind::ObjectTemplate, c.popupTemplate}})),
        loggerFactory);
    const auto creative = std::make_shared<Creative>(
        ModelWith(Json::array({Entry("text", "title", {{"text", "Sale"}})})), file, loggerFactory);
    int displayed = 0;
    const auto onDisplayed = creative->Displayed.Subscribe([&](Creative&) { ++displayed; });
    auto shown = creative->ShowPopupAsync();
    // Gives the show frames in which to finish and any half-built instance frames in which to be
    // destroyed.
    loop.StepFrames(2, 0.1);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result(), nullptr);
    EXPECT_TRUE(log.Contains("Failed to instantiate popup \"sale\""));
    EXPECT_EQ(displayed, 0);
    // Looks for transforms instead of popup components, since the first template has no popup
    // component and its leftovers would otherwise go unnoticed.
    EXPECT_TRUE(engine::GameObject::FindObjectsByType<engine::Transform>(true).empty()) << "no instance is left";
  }
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
