/*
 * Runs a purchase from request to outcome. The request is saved as the last purchase, the server
 * checks its intent, and only then is the store asked to buy; the store answers later through the
 * two events subscribed in the constructor. Deliveries pass through the delivery handler and come
 * back to OnPurchaseAnswered, while refusals and store failures end in FailPurchase. Outcome
 * analytics take their product ids and price from the saved record, so they describe the purchase
 * last started.
 */
#include "shop/purchasing/purchasing_manager.h"

#include <fmt/format.h>

#include "shop/purchasing/purchasing_constants.h"

namespace Calmorren::Purchasing {
namespace {

// Prices are plain decimals ("4.99"), never exponent forms.
Analytics::Decimal PriceOf(double price) { return Analytics::Decimal(fmt::format("{:.2f}", price)); }

}  // namespace

// The subscriptions read the store from services_, so services_ has to be declared before them.
// The handlers receive references, but the coroutines they start take the product by value and
// keep their own copy across waits.
PurchasingManager::PurchasingManager(Logging::ILoggerFactory& loggerFactory, Analytics::IAnalytics& analytics,
                                     Services services)
    : logger_(loggerFactory.GetLogger({"KVRSDK", PurchasingConstants::LogTag})),
      analytics_(analytics),
      services_(std::move(services)),
      storeDeliveries_(services_.store->PurchaseProcessed().Subscribe(
          [this](const shop::StoreProduct& product) { OnPurchaseProcessed(product).Forget(); })),
      storeFailures_(services_.store->ProductPurchaseFailed().Subscribe(
          [this](const shop::StoreProduct& product, StorePurchaseFailureReason reason) {
            OnPurchaseFailed(product, reason).Forget();
          })) {}

engine::Task<> PurchasingManager::Initialize() {
  // Only the task is held: a wait for an init that never comes must not
  // keep the live-ops services alive.
  const auto nonConsumables = services_.accessPoint->NonConsumables()->LoadNonConsumables();
  // The owned ids reach the store before initialized_ completes, so a store initialisation waiting
  // on it begins with them in place.
  services_.store->SetNonConsumableStoreProductIds(co_await nonConsumables);
  initialized_.TrySetResult();
}

engine::Task<> PurchasingManager::InitializeUnityPurchasing(std::vector<std::string> storeProductIds) {
  co_await initialized_.GetTask();
  Logging::Write(logger_->Info(), "Initializing platform purchasing.");
  // Ids of earlier calls are kept: after {a, b}, a call with {c} initialises the store over a, b
  // and c.
  storeProductIds_.insert(storeProductIds.begin(), storeProductIds.end());
  co_await services_.store->Initialize({storeProductIds_.begin(), storeProductIds_.end()});
}

void PurchasingManager::InitiatePurchase(PurchaseRequest request) {
  InitiatePurchaseAsync(std::move(request)).Forget();
}

// Takes the request by value, because the coroutine goes on using it after InitiatePurchase has
// returned.
engine::Task<> PurchasingManager::InitiatePurchaseAsync(PurchaseRequest request) {
  PurchasingData data = LoadData();
  // Counts on from the saved record, so numbering continues across runs: a saved 4 makes this
  // attempt 5, the number used in the log and the analytics event.
  ++data._purchaseAttemptCounter;
  data._price = request.price;
  data._purchasingProductId = request.productId;
  data._purchasingStoreProductId = request.storeProductId;
  // A missing id and a real id of 0 are both stored as 0; _hasCatalogProductId tells them apart
  // and decides later whether ClaimProduct is called.
  data._purchasingCatalogProductId = request.catalogProductId.value_or(0);
  data._itemType = request.itemType;
  data._hasCatalogProductId = request.catalogProductId.has_value();
  // Saved before the server and the store are asked, so that a delivery, even in a later run, can
  // be matched to this purchase. A failed save is logged and the purchase goes on.
  Data::LogIfSaveFailed(services_.purchasingData->Save(data), PurchasingConstants::PurchasingDataPath);
  Logging::Write(logger_->Info(), "Starting purchase {} for product \"{}\" with store id \"{}\"",
                 data._purchaseAttemptCounter, request.productId, request.storeProductId);
  analytics_.SendIapMakePurchaseEvent(request.productId, request.storeProductId,
                                      std::to_string(data._purchaseAttemptCounter));
  const Attribution attribution = CatalogAttribution();
  analytics_.SendStoreProductPurchaseStartedEvent(request.productId, attribution.catalogId, request.storeProductId,
                                                  PriceOf(request.price), request.itemType, attribution.configRef);

  const LiveOps::IntentVerificationResult answer = co_await services_.verifier->VerifyIntent(request.intentJwt);
  if (answer == LiveOps::IntentVerificationResult::Success) {
    // Checked only after the server has accepted the intent, which is why an unavailable store
    // leads to a revoke and not just a failure.
    if (services_.store->IsAvailable()) {
      services_.store->InitiatePurchase(request.storeProductId);
      co_return;
    }
    Logging::Write(logger_->Error(), "Cannot purchase \"{}\": the platform store is not initialised yet",
                   request.storeProductId);
    // No product from the store is at hand, so one is built with the requested id in both fields;
    // listeners that match on StoreProductId can then still end the right purchase.
    shop::StoreProduct product;
    product.StoreProductId = request.storeProductId;
    product.StoreSpecificId = request.storeProductId;
    co_await RevokeAndFail(product, FailureReason::PurchasingUnavailable);
    co_return;
  }
  if (answer == LiveOps::IntentVerificationResult::DuplicateIntent) {
    Logging::Write(logger_->Error(), "Attempting to revoke current intent to fix \"Duplicate intent\" error");
    // The revoke does not rescue this attempt: it still fails and is not retried here.
    co_await services_.verifier->RevokeStoreProduct(request.storeProductId);
    FailPurchase(std::nullopt, FailureReason::DuplicateIntent);
    co_return;
  }
  // Intent answers are converted by number, so a refusal keeps its meaning only while its number
  // matches that of a failure reason.
  FailPurchase(std::nullopt, FailureReasonOf(static_cast<std::int32_t>(answer)));
}

engine::Task<bool> PurchasingManager::RestoreNonConsumables() {
  Logging::Write(logger_->Info(), "Purchase restoration started.");
  return engine::Task<bool>::FromResult(true);
}

engine::Task<> PurchasingManager::OnPurchaseProcessed(shop::StoreProduct product) {
  analytics_.SendIapProcessPurchaseEvent(product.StoreProductId, product.TransactionId);
  Logging::Write(logger_->Info(), "ProcessPurchase(\"{}\", \"{}\")", product.StoreProductId, product.TransactionId);
  // Read before the wait, since a purchase started meanwhile overwrites the record. The callback
  // carries this copy, so the later claim uses the catalogue id that was saved when the delivery
  // arrived.
  const PurchasingData started = LoadData();
  co_await services_.deliveredPurchases->OnPurchaseDelivered(
      std::move(product), [this, started](const shop::StoreProduct& delivered, const Delivered& answer) {
        return OnPurchaseAnswered(delivered, answer, started);
      });
}

engine::Task<> PurchasingManager::OnPurchaseAnswered(shop::StoreProduct product, Delivered delivered,
                                                     PurchasingData started) {
  const bool confirmed = delivered.outcome == DeliveryOutcome::Confirmed;
  // A restored delivery ends here: it raises neither outcome event and is neither revoked nor
  // claimed, and analytics are sent only if it was confirmed.
  if (delivered.restored) {
    if (confirmed)
      analytics_.SendStoreProductRestoreSuccess(product.StoreProductId, product.StoreSpecificId, product.TransactionId);
    co_return;
  }
  // Any outcome but Confirmed is a failure here, LeftPending included; LeftPending differs only in
  // skipping the finishing log line at the end.
  if (!confirmed) {
    if (delivered.error)
      Logging::Write(logger_->Error(), "/api/payments/verify failed. Code {} \"{}\"", delivered.error->Code,
                     delivered.error->Message);
    co_await RevokeAndFail(product, FailureReason::ReceiptVerificationFailed);
  } else {
    Logging::Write(logger_->Info(), "Successfully completed receipt verification (\"{}\", \"{}\")",
                   product.StoreProductId, product.TransactionId);
    ProcessSuccessfulPurchase(product, delivered.sandbox);
    if (started._hasCatalogProductId) services_.verifier->ClaimProduct(started._purchasingCatalogProductId);
  }
  if (delivered.outcome != DeliveryOutcome::LeftPending)
    Logging::Write(logger_->Info(), "Finishing purchase (\"{}\", \"{}\")", product.StoreProductId,
                   product.TransactionId);
}

void PurchasingManager::ProcessSuccessfulPurchase(const shop::StoreProduct& product, bool sandbox) {
  purchaseSucceeded_.Raise(product);
  // Read before the cache is invalidated, while the catalogue the purchase was made from can still
  // be there.
  const Attribution attribution = CatalogAttribution();
  services_.catalogCache->InvalidateCache();
  const PurchasingData data = LoadData();
  analytics_.SendStoreProductPurchaseSuccessEvent(data._purchasingProductId, attribution.catalogId,
                                                  data._purchasingStoreProductId, PriceOf(data._price), data._itemType,
                                                  product.TransactionId, attribution.configRef);
  // A sandbox purchase gets the success event but no revenue event. Revenue uses the store's
  // localised price and currency, not the saved request price, and is left out when the store has
  // no metadata for the product.
  if (sandbox) return;
  if (const auto metadata = services_.store->GetProductMetadata(product.StoreProductId))
    analytics_.SendIapTrackIapRevenueEvent(product.TransactionId, PriceOf(metadata->LocalizedPrice),
                                           metadata->IsoCurrencyCode);
}

engine::Task<> PurchasingManager::OnPurchaseFailed(shop::StoreProduct product, StorePurchaseFailureReason reason) {
  analytics_.SendIapPurchaseFailedEvent(product.StoreProductId, std::string(ToString(reason)));
  Logging::Write(logger_->Error(), "OnPurchaseFailed(\"{}\", {})", product.StoreProductId, ToString(reason));
  // Store reasons are converted by number as well, so the outcome event carries the same
  // enumeration as server refusals.
  co_await RevokeAndFail(std::move(product), FailureReasonOf(static_cast<std::int32_t>(reason)));
}

// Ends a purchase whose product is known. The revoke is awaited first, so a new purchase started
// from a failure handler comes after it.
engine::Task<> PurchasingManager::RevokeAndFail(shop::StoreProduct product, FailureReason reason) {
  co_await services_.verifier->RevokeStoreProduct(product.StoreProductId);
  FailPurchase(product, reason);
}

// Failure paths meet here, with no product when the server refused the intent. Listeners are told
// first; the attribution is then read before the cache is dropped, so the analytics event can
// still name the catalogue.
void PurchasingManager::FailPurchase(const std::optional<shop::StoreProduct>& product, FailureReason reason) {
  Logging::Write(logger_->Error(), "Purchase failed. Reason: {}", ToString(reason));
  purchaseFailed_.Raise(product, reason);
  const Attribution attribution = CatalogAttribution();
  const PurchasingData data = LoadData();
  analytics_.SendStoreProductPurchaseFailureEvent(data._purchasingProductId, attribution.catalogId,
                                                  data._purchasingStoreProductId, PriceOf(data._price), data._itemType,
                                                  attribution.configRef, std::string(ToString(reason)));
  services_.catalogCache->InvalidateCache();
}

// Without a cached catalogue or a shop in it the attribution is empty, so outcome events are still
// sent, only without a catalogue id and config reference.
PurchasingManager::Attribution PurchasingManager::CatalogAttribution() const {
  const auto cached = services_.catalogCache->GetCachedCatalog();
  if (!cached || !cached->ShopResult().shop) return {};
  const LiveOps::Shop& shop = *cached->ShopResult().shop;
  return {shop.configRef.value_or(""), shop.id};
}

// A load without a result counts as a blank record: no product ids, price 0 and counter 0, so the
// next attempt is number 1.
PurchasingData PurchasingManager::LoadData() const {
  return services_.purchasingData->Load().Result.value_or(PurchasingData{});
}

}  // namespace Calmorren::Purchasing
