/*
 * Gives the purchasing tests a whole purchasing stack in one object, plus small recorders to
 * inspect afterwards. LivePurchasing joins the live-ops facade, a desktop store and the composer,
 * then builds a delivered-purchase handler from the composer's services. That handler is given the
 * store the test passes in, while the composer works with the desktop store. Signed deliveries and
 * the desktop store share one receipt key, so a test's server needs that key too.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/test_backend.h"
#include "engine/runtime/player_loop.h"
#include "foundation/persistent_data_source.h"
#include "liveops/core/live_ops.h"
#include "liveops/shop/shop_module.h"
#include "platform/store/store_receipt.h"
#include "shop/purchasing/delivered_purchase_handler.h"
#include "shop/purchasing/purchasing_composer.h"
#include "support/analytics_stub.h"
#include "support/fixed_device_unique_identifier.h"

namespace Calmorren::Purchasing::testing {

inline constexpr const char* kReceiptKey = "loopback-receipt-key";
inline constexpr const char* kStarter = "glimo.bundle.starter";

// The names of the analytics events sent, in order.
class EventNames final : public ::testing_support::AnalyticsStub {
 public:
  // Only the name is kept, so events that differ just in their data look the same here.
  void SendEvent(Analytics::AnalyticsEvent& analyticsEvent) override { names.push_back(analyticsEvent.Name); }
  std::vector<std::string> names;
};

// A store that remembers which purchases it was told are done.
class RecordingStore final : public IStoreTransactions {
 public:
  void ConfirmPendingPurchase(const shop::StoreProduct& product) override {
    // The hook runs before the id is recorded: during the first confirmation it still sees
    // `confirmed` empty. A purchase confirmed twice is listed twice.
    if (onConfirm) onConfirm(product);
    confirmed.push_back(product.TransactionId);
  }
  std::function<void(const shop::StoreProduct&)> onConfirm;
  std::vector<std::string> confirmed;
};

// The store's delivery of one paid transaction of `storeProductId`.
inline shop::StoreProduct Delivery(const std::string& transactionId, const std::string& storeProductId = kStarter,
                                   shop::StoreProductType type = shop::StoreProductType::Consumable) {
  // Delivery("txn-1") carries the ids "glimo.bundle.starter" and "glimo.bundle.starter.android";
  // the receipt is signed over the first of them and "txn-1".
  return {storeProductId, storeProductId + ".android", type, transactionId,
          platform::store::SignReceipt(kReceiptKey, {storeProductId, transactionId})};
}

// One run of the game's purchasing over the live-ops facade: the host's
// composer over the desktop store on the current loop (selling the starter
// bundle), and the delivered-purchase check over `store`.
struct LivePurchasing {
  LivePurchasing(const std::string& serverUrl, std::shared_ptr<IStoreTransactions> store) {
    LiveOps::LiveOpsOptions options;
    options.config.UseServer(serverUrl);
    options.deviceUniqueIdentifier = std::make_shared<test_support::FixedDeviceUniqueIdentifier>();
    options.utcOffset = std::chrono::hours(0);
    options.installers = {std::make_shared<LiveOps::ShopModuleInstaller>()};
    // Made before the composer, whose module getters below copy this pointer when they are created
    // and so keep the facade alive.
    liveOps =
        std::make_shared<LiveOps::LiveOps>("install-1", LiveOps::HostLiveOpsProxy{0, "glimo"}, std::move(options));
    desktopStore = std::make_shared<platform::store::DesktopStore>(
        engine::PlayerLoop::Current(),
        std::vector<platform::store::DesktopStoreProduct>{
            {kStarter, platform::store::DesktopProductKind::Consumable, "$1.99", "1.99", "USD"}},
        Data::PersistentPath("DesktopStore/Transactions.json"), kReceiptKey);
    composer = std::make_shared<PurchasingComposer>(
        loggers,
        PurchasingComposer::LiveOpsModules{[facade = liveOps] { return facade->PurchasingCommunicationModule(); },
                                           [facade = liveOps] { return facade->ShopModule(); }},
        PurchasingComposer::Store{analytics, desktopStore},
        PurchasingComposer::Environment{std::make_shared<DateTimeProvider::SystemDateTimeProvider>(),
                                        Data::Overrides::DataSourceOverridesRepository::FromBuiltInResource()});
    // Comes last because it takes the verifier, restorer and rewards manager out of the finished
    // composer.
    handler = std::make_shared<DeliveredPurchaseHandler>(DeliveredPurchaseHandler::Services{
        composer->Verifier(), composer->Restorer(), composer->RewardsManager(), std::move(store)});
  }

  // Members are destroyed in reverse order, so the loggers outlive the handler and the composer
  // declared below.
  Logging::LoggerFactory loggers;
  std::shared_ptr<EventNames> analytics = std::make_shared<EventNames>();
  std::shared_ptr<platform::store::DesktopStore> desktopStore;
  std::shared_ptr<LiveOps::LiveOps> liveOps;
  std::shared_ptr<PurchasingComposer> composer;
  std::shared_ptr<DeliveredPurchaseHandler> handler;
};

}  // namespace Calmorren::Purchasing::testing
