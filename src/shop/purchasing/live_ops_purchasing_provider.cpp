#include "shop/purchasing/live_ops_purchasing_provider.h"

#include <exception>

#include "engine/async/completion_source.h"
#include "engine/runtime/event.h"
#include "foundation/logger_factory.h"
#include "shop/purchasing/purchasing_constants.h"

namespace Calmorren::Purchasing {
namespace {

// One purchase's wait for its outcome; both handlers stay subscribed until
// an outcome for its store product arrives.
class PurchaseContext {
 public:
  PurchaseContext(Host::Purchasing::IPurchasingManager& purchasingManager, std::string storeProductId)
      : storeProductId_(std::move(storeProductId)),
        succeeded_(purchasingManager.PurchaseSucceeded().Subscribe([this](const shop::StoreProduct& product) {
          if (product.StoreProductId == storeProductId_) Complete(true);
        })),
        failed_(purchasingManager.PurchaseFailed().Subscribe(
            [this](const std::optional<shop::StoreProduct>& product, FailureReason /*reason*/) {
              if (!product || product->StoreProductId == storeProductId_) Complete(false);
            })) {}

  [[nodiscard]] engine::Task<bool> Outcome() const { return completion_.GetTask(); }

 private:
  void Complete(bool bought) {
    // The awaiting purchase resumes inside TrySetResult and may end this
    // context, so nothing of it is touched afterwards.
    const engine::TaskCompletionSource<bool> completion = completion_;
    succeeded_.Reset();
    failed_.Reset();
    completion.TrySetResult(bought);
  }

  std::string storeProductId_;
  engine::TaskCompletionSource<bool> completion_;
  engine::Subscription succeeded_;
  engine::Subscription failed_;
};

}  // namespace

LiveOpsPurchasingProvider::LiveOpsPurchasingProvider(
    std::shared_ptr<Host::Purchasing::IPurchasingManager> purchasingManager)
    : _purchasingManager(std::move(purchasingManager)),
      logger_(Logging::LoggerFactory::Default().GetLogger({"KVRSDK", PurchasingConstants::LogTag})) {}

engine::Task<bool> LiveOpsPurchasingProvider::MakePurchase(const Serialization::Json& offer) {
  LiveOps::ShopOffer shopOffer;
  try {
    Serialization::FromJson(offer, shopOffer);
  } catch (const std::exception& failure) {
    Logging::Write(logger_->Error(), "Live-ops offer cannot be bought, it cannot be read: {}", failure.what());
    return engine::Task<bool>::FromResult(false);
  }
  return MakePurchase(std::move(shopOffer));
}

engine::Task<bool> LiveOpsPurchasingProvider::MakePurchase(LiveOps::ShopOffer shopOffer) {
  const std::optional<LiveOps::ShopItemPrice>& price = shopOffer.CurrentPrice();
  if (!price || !price->storeProductId || price->storeProductId->empty()) {
    Logging::Write(logger_->Error(), "Live-ops offer {} cannot be bought, it has no store product.",
                   shopOffer.productId);
    co_return false;
  }
  // A popup can sell before any shop opened, so before the store knows the
  // product: it is registered first, as a catalogue fetch would.
  if (const auto purchasingManager = _purchasingManager.lock();
      purchasingManager && !purchasingManager->IsStoreProductAvailable(*price->storeProductId)) {
    const auto initialized = purchasingManager->InitializeWithStoreProductIds({*price->storeProductId});
    co_await initialized;
  }
  std::optional<PurchaseContext> context;
  {
    // Not held while waiting, so a purchase left waiting at exit keeps nothing alive.
    const auto purchasingManager = _purchasingManager.lock();
    if (!purchasingManager) co_return false;
    context.emplace(*purchasingManager, *price->storeProductId);
    purchasingManager->InitiatePurchase(shopOffer, std::nullopt);
  }
  co_return co_await context->Outcome();
}

std::optional<LiveOps::LiveOpsStoreProductMetadata> LiveOpsPurchasingProvider::GetStoreProductMetadata(
    const std::string& storeProductId) const {
  const auto purchasingManager = _purchasingManager.lock();
  const auto metadata = purchasingManager ? purchasingManager->GetProductMetadata(storeProductId) : std::nullopt;
  if (!metadata) return std::nullopt;
  return LiveOps::LiveOpsStoreProductMetadata{metadata->LocalizedPriceString, metadata->LocalizedPrice,
                                              metadata->IsoCurrencyCode};
}

}  // namespace Calmorren::Purchasing
