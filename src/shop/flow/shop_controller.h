#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/async/completion_source.h"
#include "engine/runtime/cancellation.h"
#include "foundation/lifecycle/tickable_service.h"
#include "foundation/logger_factory.h"
#include "shop/api/i_purchasing_manager.h"
#include "shop/api/i_shop_controller.h"
#include "shop/flow/section_filter.h"

namespace Calmorren::Shop {

// Fills the shop's views from the facade's catalogue and runs one tapped
// purchase at a time with the purchase and status views.
//
// Populate never throws: every failure becomes a Result (store exceptions
// by kind, a cancellation 10, anything else 200), the sections are cleared
// and the status view shows it (except 10). A purchase ends on the first
// outcome event of any purchase, since the views allow only one at a time;
// a failure is shown, then the shop is rebuilt. Terminate (and the
// destructor) cancel a purchase still waiting for its outcome.
class ShopController final : public IShopController {
 public:
  ShopController(ShopViews views, std::shared_ptr<Host::Purchasing::IPurchasingManager> purchasingManager,
                 Tickable::ITickableService& tickableService, std::shared_ptr<const ISectionFilter> sectionFilter,
                 Logging::ILoggerFactory& loggerFactory = Logging::LoggerFactory::Default());
  ~ShopController() override { Terminate(); }
  ShopController(const ShopController&) = delete;
  ShopController& operator=(const ShopController&) = delete;

  engine::Task<Result> Populate(engine::CancellationToken cancellationToken);
  engine::Task<Result> PurchaseItem(const LiveOps::ShopItem& shopItem) override;
  void Terminate() override;

 private:
  using Prices = std::tuple<std::string, double, std::string>;
  // A large catalogue's cards are made over several frames, this many in
  // each, so the screen keeps drawing while the shop fills; cards kept
  // from the last build are filled again in the same frame.
  static constexpr std::size_t kCardsPerFrame = 16;

  engine::Task<Result> CreateShopView(engine::CancellationToken token);
  // `cardsThisFrame` counts the cards made since the build last gave its
  // frame back.
  engine::Task<IShopSectionView*> CreateSectionView(IShopViewSource<IShopSectionView>& source,
                                                    std::vector<const LiveOps::ShopItem*> items, std::string name,
                                                    std::size_t& cardsThisFrame, engine::CancellationToken token);
  // `item` is the catalogue's, which outlives the card's making.
  engine::Task<IShopItemView*> CreateItemView(IShopViewSource<IShopItemView>& source, const LiveOps::ShopItem& item,
                                              engine::CancellationToken token);
  // Empty texts and 0 for a price the store does not sell; throws when the
  // store lacks a product it should sell.
  [[nodiscard]] Prices GetItemPrices(const std::optional<LiveOps::ShopItemPrice>& price) const;
  engine::Task<> DisplayErrorPopup(Result result);

  std::shared_ptr<Logging::ILogger<ShopController>> _logger;
  IShopView& _shopView;
  IShopPurchaseView& _purchaseView;
  IShopStatusView& _statusView;
  IShopOverlayView& _overlayView;
  std::shared_ptr<Host::Purchasing::IPurchasingManager> _purchasingManager;
  Tickable::ITickableService& _tickableService;
  std::shared_ptr<const ISectionFilter> _sectionFilter;
  std::optional<engine::TaskCompletionSource<bool>> _purchaseCompletionSource;
};

// The code of a failed population, by the kind of its exception.
[[nodiscard]] int PopulationErrorCode(const std::exception_ptr& error);

}  // namespace Calmorren::Shop
