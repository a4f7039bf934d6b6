/*
 * Adapts the desktop store to the purchase flow. Initialize registers the products and hands out a
 * task that the store's listener callbacks complete, and those callbacks also set the availability
 * flag. Deliveries and purchase failures arrive as callbacks too and are raised as events carrying
 * a product built from the store's data. A delivery is always answered as pending, and
 * ConfirmPendingPurchase later settles it by its transaction id.
 */
#include "shop/purchasing/unity_platform_purchasing.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "shop/purchasing/purchasing_constants.h"

namespace Calmorren::Purchasing {
namespace {

using platform::store::DesktopProductKind;

// The whole text need not be a number: "4.99" gives 4.99, "4.99 EUR" gives 4.99 as well, and text
// that does not start with a number leaves 0. The parse ignores the locale.
double DecimalOf(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Every kind other than NonConsumable counts as consumable.
shop::StoreProductType TypeOf(DesktopProductKind kind) {
  return kind == DesktopProductKind::NonConsumable ? shop::StoreProductType::NonConsumable
                                                   : shop::StoreProductType::Consumable;
}

}  // namespace

UnityPlatformPurchasing::UnityPlatformPurchasing(Logging::ILoggerFactory& loggerFactory,
                                                 Analytics::IAnalytics& analytics, platform::store::DesktopStore& store)
    : logger_(loggerFactory.GetLogger({"KVRSDK", PurchasingConstants::LogTag})), analytics_(analytics), store_(store) {}

bool UnityPlatformPurchasing::IsAvailable() const { return initialized_.value_or(false); }

void UnityPlatformPurchasing::SetNonConsumableStoreProductIds(
    const std::optional<std::vector<std::string>>& storeProductIds) {
  if (!storeProductIds) return;
  nonConsumableStoreProductIds_.insert(nonConsumableStoreProductIds_.end(), storeProductIds->begin(),
                                       storeProductIds->end());
}

engine::Task<bool> UnityPlatformPurchasing::Initialize(const std::vector<std::string>& storeProductIds) {
  // A new completion source and a cleared flag must be in place before the store is called, since
  // it may report back from inside that call.
  initialization_.emplace();
  initialized_.reset();
  std::vector<platform::store::ProductDefinition> products;
  for (const auto& id : storeProductIds) {
    // An id in both lists is registered once, as non-consumable: with a and b passed in and b set
    // as non-consumable, the store gets a as consumable and b as non-consumable.
    if (std::ranges::find(nonConsumableStoreProductIds_, id) != nonConsumableStoreProductIds_.end()) continue;
    products.push_back({id, DesktopProductKind::Consumable});
    Logging::Write(logger_->Info(), "{} is included as a consumable product in the store initialisation", id);
  }
  for (const auto& id : nonConsumableStoreProductIds_) {
    products.push_back({id, DesktopProductKind::NonConsumable});
    Logging::Write(logger_->Info(), "{} is included as a non-consumable product in the store initialisation", id);
  }
  // The list is built only when the info level is on, as its text has no other use.
  if (Logging::IsEnabled(logger_->Info())) {
    std::vector<std::string> quoted;
    for (const auto& product : products) quoted.push_back('"' + product.id + '"');
    logger_->Info()->Log(fmt::format("Product list: ({})", fmt::join(quoted, ", ")));
  }
  auto result = initialization_->GetTask();
  store_.Initialize(*this, products);
  return result;
}

std::optional<shop::StoreProductMetadata> UnityPlatformPurchasing::GetProductMetadata(
    const std::string& storeProductId) const {
  const auto product = store_.Product(storeProductId);
  if (!product) return std::nullopt;
  return shop::StoreProductMetadata{product->localizedPrice, product->isoCurrencyCode, DecimalOf(product->price)};
}

void UnityPlatformPurchasing::ConfirmPendingPurchase(const shop::StoreProduct& product) {
  // Only the transaction id is used, so the product must be one that ProcessPurchase raised;
  // ProductOf alone does not fill that id in.
  store_.ConfirmPendingPurchase(product.TransactionId);
}

void UnityPlatformPurchasing::OnInitializeFailed(StoreInitFailureReason reason, const std::string& message) {
  analytics_.SendIapInitFailedEvent(std::string(ToString(reason)), message);
  const std::string line = fmt::format("The store initialisation failed: {}. {}", ToString(reason), message);
  Logging::Write(logger_->Error(), line);
  // The flag and the task are settled before the throw, so whoever awaits the task gets false
  // while the exception goes up through the store's call.
  initialized_ = false;
  if (initialization_) initialization_->TrySetResult(false);
  switch (reason) {
    case StoreInitFailureReason::AppNotKnown: throw AppNotKnownException(message);
    case StoreInitFailureReason::NoProductsAvailable: throw NoProductsAvailableException(message);
    case StoreInitFailureReason::PurchasingUnavailable: throw PurchasingUnavailableException(message);
  }
  // Reached only by a reason outside the three cases.
  throw std::runtime_error(line);
}

platform::store::ProcessingResult UnityPlatformPurchasing::ProcessPurchase(
    const platform::store::DesktopTransaction& transaction) {
  // The id and receipt come from the transaction, the rest from the store's product list. Handlers
  // run before the store gets its answer, and that answer does not depend on them.
  shop::StoreProduct product = ProductOf(transaction.productId);
  product.TransactionId = transaction.transactionId;
  product.Receipt = transaction.receipt;
  purchaseProcessed_.Raise(product);
  return platform::store::ProcessingResult::Pending;
}

void UnityPlatformPurchasing::OnPurchaseFailed(const std::string& productId,
                                               platform::store::StorePurchaseFailure reason) {
  // This product carries no transaction id or receipt, as the store reports only the product id
  // and the reason.
  productPurchaseFailed_.Raise(ProductOf(productId), reason);
}

void UnityPlatformPurchasing::OnInitialized() {
  analytics_.SendIapInitSuccessEvent();
  Logging::Write(logger_->Info(), "The store initialisation succeeded");
  // Set before the task completes, so code resumed by it already finds IsAvailable true.
  initialized_ = true;
  if (initialization_) initialization_->TrySetResult(true);
}

// A product the store does not know still gets both ids, which are the same here, and keeps its
// default type and metadata.
shop::StoreProduct UnityPlatformPurchasing::ProductOf(const std::string& storeProductId) const {
  shop::StoreProduct product;
  product.StoreProductId = storeProductId;
  product.StoreSpecificId = storeProductId;
  if (const auto known = store_.Product(storeProductId)) {
    product.Type = TypeOf(known->kind);
    product.Metadata = *GetProductMetadata(storeProductId);
  }
  return product;
}

}  // namespace Calmorren::Purchasing
