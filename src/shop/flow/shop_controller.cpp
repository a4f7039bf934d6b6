/*
 * Builds the shop from the fetched catalogue and runs a purchase from tap to result. Populate
 * wraps CreateShopView, which filters the sections and awaits a section view for each, which in
 * turn awaits its cards; an exception at any depth ends the build and becomes a Result in
 * Populate. PurchaseItem waits on _purchaseCompletionSource, which the purchasing manager's events
 * or Terminate complete, and then calls Populate again. The coroutines use the controller and its
 * views by reference, so these must outlive a running task.
 */
#include "shop/flow/shop_controller.h"

#include "engine/async/awaitables.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/logger.h"
#include "shop/purchasing/purchase_failure_reason.h"
#include "shop/purchasing/store_failure_reasons.h"

namespace Calmorren::Shop {

namespace {

using Purchasing::FailureReason;

// `error` must hold an exception, since rethrowing a null pointer is undefined.
std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown error";
  }
}

Result FailureOf(int code, const std::exception_ptr& error) { return Result{code, MessageOf(error), error}; }

}  // namespace

// Rethrows to sort the error by type. Kinds not named here, such as the runtime_error of
// GetItemPrices, end as FailedToFetchCatalog. `error` must not be null.
int PopulationErrorCode(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const engine::OperationCanceledException&) {
    return ErrorCode::OperationCancelled;
  } catch (const Purchasing::AppNotKnownException&) {
    return ErrorCode::AppNotKnown;
  } catch (const Purchasing::PurchasingUnavailableException&) {
    return ErrorCode::PurchasingUnavailable;
  } catch (const Purchasing::NoProductsAvailableException&) {
    return ErrorCode::NoProductsAvailable;
  } catch (...) {
    return ErrorCode::FailedToFetchCatalog;
  }
}

// The view pointers are dereferenced here and kept as references, so none may be null. A null
// filter is replaced by one without a list, which shows every section.
ShopController::ShopController(ShopViews views, std::shared_ptr<Host::Purchasing::IPurchasingManager> purchasingManager,
                               Tickable::ITickableService& tickableService,
                               std::shared_ptr<const ISectionFilter> sectionFilter,
                               Logging::ILoggerFactory& loggerFactory)
    : _logger(loggerFactory.GetLogger<ShopController>({})),
      _shopView(*views.shopView),
      _purchaseView(*views.purchaseView),
      _statusView(*views.statusView),
      _overlayView(*views.overlayView),
      _purchasingManager(std::move(purchasingManager)),
      _tickableService(tickableService),
      _sectionFilter(sectionFilter ? std::move(sectionFilter) : std::make_shared<SectionFilter>()) {}

engine::Task<Result> ShopController::Populate(engine::CancellationToken cancellationToken) {
  Result result;
  try {
    result = co_await CreateShopView(cancellationToken);
  } catch (...) {
    // The error is only stored here, because a handler cannot co_await; the popup follows after
    // the catch.
    const std::exception_ptr error = std::current_exception();
    result = FailureOf(PopulationErrorCode(error), error);
  }
  if (result.IsError()) {
    // Removes the sections a build had already added before it failed or was cancelled.
    _shopView.ClearSections();
    if (result.errorCode != ErrorCode::OperationCancelled) co_await DisplayErrorPopup(result);
  }
  co_return result;
}

engine::Task<Result> ShopController::CreateShopView(engine::CancellationToken token) {
  _shopView.ClearSections();
  const LiveOps::ShopResult response = co_await _purchasingManager->FetchCatalog();
  // This Result carries no exception, so the popup shows its code but nothing is logged for it.
  if (!response.RequestWasSuccessful || !response.shop) co_return Result{ErrorCode::FailedToFetchCatalog};
  // FetchCatalog takes no token, so a cancellation during the fetch is noticed only here.
  token.ThrowIfCancellationRequested();
  // The item pointers collected below point into this local, which lives in the coroutine's frame
  // and so stays valid across the awaits.
  const ShopSections sections = _sectionFilter->FilterSections(response.shop->sections);
  // Counted before owned items are left out: a shop of owned items opens empty.
  const bool anyItems =
      std::any_of(sections.begin(), sections.end(), [](const auto& entry) { return !entry.second.items.empty(); });
  if (!anyItems) co_return Result{ErrorCode::NoProductsAvailable};
  // One counter serves all sections. If the first makes 10 new cards, the second can make 6 before
  // the build waits for the next frame.
  std::size_t cardsThisFrame = 0;
  for (const auto& [name, section] : sections) {
    // The catalogue outlives the build: its items are not copied until a
    // card's data takes one.
    std::vector<const LiveOps::ShopItem*> items;
    for (const LiveOps::ShopItem& item : section.items)
      if (!_purchasingManager->IsOwnedNonConsumable(item)) items.push_back(&item);
    // A section whose items are all owned gets no view, not even a heading.
    if (items.empty()) continue;
    IShopSectionView* view =
        co_await CreateSectionView(_shopView.SectionViewSource(), std::move(items), name, cardsThisFrame, token);
    // A section joins the shop only once all its cards are in it.
    _shopView.AddSection(*view);
  }
  co_return Result{};
}

engine::Task<IShopSectionView*> ShopController::CreateSectionView(IShopViewSource<IShopSectionView>& source,
                                                                  std::vector<const LiveOps::ShopItem*> items,
                                                                  std::string name, std::size_t& cardsThisFrame,
                                                                  engine::CancellationToken token) {
  IShopSectionView* view = co_await source.CreateInstanceAsync();
  token.ThrowIfCancellationRequested();
  view->Populate(name);
  for (const LiveOps::ShopItem* item : items) {
    // A kept card is only filled again: it does not count as one made.
    const bool made = !view->ItemViewSource().HasKeptView();
    // Checked before a card is made: 20 new cards make 16, wait a frame, then make 4 and leave the
    // counter at 4.
    if (made && cardsThisFrame == kCardsPerFrame) {
      cardsThisFrame = 0;
      co_await engine::NextFrame(token);
    }
    IShopItemView* card = co_await CreateItemView(view->ItemViewSource(), *item, token);
    view->AddItem(*card);
    if (made) ++cardsThisFrame;
  }
  co_return view;
}

engine::Task<IShopItemView*> ShopController::CreateItemView(IShopViewSource<IShopItemView>& source,
                                                            const LiveOps::ShopItem& item,
                                                            engine::CancellationToken token) {
  IShopItemView* view = co_await source.CreateInstanceAsync();
  token.ThrowIfCancellationRequested();
  std::shared_ptr<engine::Texture2D> image = co_await _purchasingManager->GetItemImage(item, token);
  token.ThrowIfCancellationRequested();
  const std::optional<LiveOps::ShopItemPrice> noPrice;
  const LiveOps::ShopOffer* offer = item.shopOffer ? &*item.shopOffer : nullptr;
  const Prices regular = GetItemPrices(offer ? offer->price : noPrice);
  // Without a price cut the sale fields repeat the regular price. With one, the currency code
  // comes from the sale price as well.
  Prices sale = regular;
  std::string currencyCode = std::get<2>(regular);
  if (offer != nullptr && offer->SaleType() == LiveOps::SaleType::PriceCut) {
    sale = GetItemPrices(offer->PriceCutSale()->price);
    currencyCode = std::get<2>(sale);
  }
  view->Populate(ShopItemViewData{item, std::move(image), std::get<0>(regular), std::get<1>(regular), std::get<0>(sale),
                                  std::get<1>(sale), currencyCode},
                 _tickableService);
  co_return view;
}

ShopController::Prices ShopController::GetItemPrices(const std::optional<LiveOps::ShopItemPrice>& price) const {
  // A price without a store product, or no price at all, is no error: the card gets empty texts.
  if (!price || !price->storeProductId) return {"", 0, ""};
  const std::optional<shop::StoreProductMetadata> metadata =
      _purchasingManager->GetProductMetadata(*price->storeProductId);
  // Ends the whole build, not just this card, since nothing between here and Populate catches it.
  if (!metadata) throw std::runtime_error("The store has no product \"" + *price->storeProductId + "\"");
  return {metadata->LocalizedPriceString, metadata->LocalizedPrice, metadata->IsoCurrencyCode};
}

// Takes the Result by value so that the coroutine owns it while the popup is open. Only a Result
// with an exception is logged.
engine::Task<> ShopController::DisplayErrorPopup(Result result) {
  if (!result.IsError()) co_return;
  if (result.exception) Logging::Write(_logger->Error(), MessageOf(result.exception));
  co_await _statusView.DisplayErrorMessage(result.errorCode, result.info.value_or(""));
}

// The lambda has no captures because it is a temporary that is gone while its coroutine still
// runs; the controller and the item come in as parameters, which the frame keeps.
engine::Task<Result> ShopController::PurchaseItem(const LiveOps::ShopItem& shopItem) {
  // The coroutine keeps its own copy: the caller's item may go first.
  return [](ShopController& self, LiveOps::ShopItem item) -> engine::Task<Result> {
    // Blocks the shop before the first await, so that no second item can be tapped while the
    // purchase view opens.
    self._shopView.SetInteractive(false);
    self._overlayView.SetInteractive(false);
    self._overlayView.SortBehind(self._purchaseView);
    co_await self._purchaseView.Open();
    co_await self._purchaseView.SetStateInProgress();

    bool success = false;
    std::optional<FailureReason> failureReason;
    // Both outcome events are subscribed before the purchase starts, so one raised during
    // InitiatePurchase is not lost. The handlers check the source because it exists only while an
    // outcome is awaited.
    engine::Subscription succeeded =
        self._purchasingManager->PurchaseSucceeded().Subscribe([&self](const shop::StoreProduct&) {
          Logging::Write(self._logger->Info(), "Purchase succeeded.");
          if (self._purchaseCompletionSource) self._purchaseCompletionSource->TrySetResult(true);
        });
    engine::Subscription failed = self._purchasingManager->PurchaseFailed().Subscribe(
        [&self, &failureReason](const std::optional<shop::StoreProduct>&, FailureReason reason) {
          Logging::Write(self._logger->Warning(), "Purchase failed: {}.", Purchasing::ToString(reason));
          // Writes to a local of this coroutine; the subscription is reset further down, before
          // that local ends.
          failureReason = reason;
          if (self._purchaseCompletionSource) self._purchaseCompletionSource->TrySetResult(false);
        });
    // A tap on the overlay cancels nothing: the store's own dialog does.
    engine::Subscription overlayTap = self._overlayView.Clicked().Subscribe([] {});
    self._overlayView.SetInteractive(true);

    Result purchaseResult;
    try {
      // Source and task have to exist before InitiatePurchase, or an immediate outcome would find
      // nothing to complete.
      self._purchaseCompletionSource.emplace();
      const engine::Task<bool> outcome = self._purchaseCompletionSource->GetTask();
      if (item.shopOffer) {
        self._purchasingManager->InitiatePurchase(*item.shopOffer, item.catalogProductId);
      } else {
        // Caught just below, so an item without an offer takes the same path as any failed
        // purchase.
        throw std::invalid_argument("The item has no offer to buy");
      }
      success = co_await outcome;
      if (!success)
        purchaseResult = Result{ErrorCode::FailedToPurchaseItem,
                                std::string(Purchasing::ToString(failureReason.value_or(FailureReason::Unknown)))};
    } catch (...) {
      purchaseResult = FailureOf(ErrorCode::FailedToPurchaseItem, std::current_exception());
    }
    // From here on Terminate has nothing to cancel, and late outcome events complete nothing.
    self._purchaseCompletionSource.reset();

    self._overlayView.SetInteractive(false);
    succeeded.Reset();
    failed.Reset();
    overlayTap.Reset();

    // Replaces the general purchase failure by the cancelled code, without a message text.
    if (failureReason == FailureReason::UserCancelled) purchaseResult = Result{ErrorCode::OperationCancelled};
    if (!success) {
      // The overlay moves behind whichever view is in front: the status view for the error, then
      // the purchase view, and at the end the shop.
      self._overlayView.SortBehind(self._statusView);
      co_await self.DisplayErrorPopup(purchaseResult);
    }
    self._overlayView.SortBehind(self._purchaseView);
    if (success)
      co_await self._purchaseView.SetStateSuccess();
    else
      co_await self._purchaseView.SetStateFailure();
    co_await self._purchaseView.Close();

    self._overlayView.SortBehind(self._shopView);
    // Rebuilds after success and failure alike, so a non-consumable just bought drops out. The
    // caller gets the Result of this rebuild, not that of the purchase, whose failure was already
    // shown.
    const Result populated = co_await self.Populate(engine::CancellationToken::None());
    self._shopView.SetInteractive(true);
    self._overlayView.SetInteractive(true);
    co_return populated;
  }(*this, shopItem);
}

void ShopController::Terminate() {
  // Does nothing when no purchase is waiting, so it can be called repeatedly.
  if (_purchaseCompletionSource) _purchaseCompletionSource->TrySetCanceled();
}

}  // namespace Calmorren::Shop
