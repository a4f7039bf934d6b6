#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/player_loop.h"
#include "platform/store/store_purchase_failure.h"

namespace platform::store {

enum class DesktopProductKind : std::int32_t { Consumable = 0, NonConsumable = 1 };

// What the store answers a product id with; its prices are the store's own.
struct DesktopStoreProduct {
  std::string id;
  DesktopProductKind kind = DesktopProductKind::Consumable;
  std::string localizedPrice;  // as the player reads it: "$4.99"
  std::string price;           // decimal text: "4.99"
  std::string isoCurrencyCode;
  bool operator==(const DesktopStoreProduct&) const = default;
};

// A product a store initialisation registers.
struct ProductDefinition {
  std::string id;
  DesktopProductKind kind = DesktopProductKind::Consumable;
  bool operator==(const ProductDefinition&) const = default;
};

// A paid purchase the store holds until the game confirms it.
struct DesktopTransaction {
  std::string productId;
  std::string transactionId;
  std::string receipt;
  bool operator==(const DesktopTransaction&) const = default;
};

enum class StoreInitFailure : std::int32_t { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

// Whether the game is done with a delivered purchase (the store forgets it)
// or keeps it pending until ConfirmPendingPurchase.
enum class ProcessingResult { Complete, Pending };

// The callbacks of a store initialisation. They run on the frame loop,
// except a failure scripted as synchronous, which runs inside Initialize so
// that what it throws leaves Initialize.
class IDesktopStoreListener {
 public:
  virtual ~IDesktopStoreListener() = default;
  virtual void OnInitializeFailed(StoreInitFailure reason, const std::string& message) = 0;
  virtual ProcessingResult ProcessPurchase(const DesktopTransaction& transaction) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, StorePurchaseFailure reason) = 0;
  virtual void OnInitialized() = 0;
};

// How the next purchase ends instead of asking the player.
enum class PurchaseScript {
  Buy,
  UserCancelled,
  PaymentDeclined,
  ProductUnavailable,
  StoreUnavailable,  // the store drops out: it is uninitialised from then on
};

struct InitScript {
  StoreInitFailure reason = StoreInitFailure::PurchasingUnavailable;
  bool synchronous = false;
};

// Desktop stand-in for the phone's store. The products it sells and their
// prices are its table; an initialisation registers ids with their kinds
// and answers the ones the table knows. A purchase asks the player (the
// confirm sheet, a scripted answer, or --store-purchase-answer=buy|cancel)
// and delivers a transaction with a receipt signed under `receiptKey`.
// Transactions left pending are kept in `stateFile` and delivered again
// after the first successful initialisation of the next run.
class DesktopStore {
 public:
  DesktopStore(engine::PlayerLoop& loop, std::vector<DesktopStoreProduct> table, std::filesystem::path stateFile,
               std::string receiptKey);
  ~DesktopStore();
  DesktopStore(const DesktopStore&) = delete;
  DesktopStore& operator=(const DesktopStore&) = delete;

  // Registers `products` (id, kind); the listener hears the outcome and
  // every later purchase. A new initialisation replaces the listener.
  void Initialize(IDesktopStoreListener& listener, const std::vector<ProductDefinition>& products);
  [[nodiscard]] bool IsInitialized() const { return initialized_; }
  // What the latest initialisation asked to register, as asked.
  [[nodiscard]] const std::vector<ProductDefinition>& requested() const { return requested_; }
  // A product of the latest successful initialisation.
  [[nodiscard]] std::optional<DesktopStoreProduct> Product(const std::string& id) const;
  void InitiatePurchase(const std::string& productId);
  // Forgets a pending transaction for good; false when none has that id.
  bool ConfirmPendingPurchase(const std::string& transactionId);
  [[nodiscard]] const std::vector<DesktopTransaction>& pending() const { return pending_; }

  // The purchase waiting for the player's answer, if any.
  [[nodiscard]] const std::optional<DesktopStoreProduct>& asking() const { return asking_; }
  // The player's answer to the purchase asked; false when none is asked.
  bool Answer(bool buy);
  // Called with the product each time the player is asked.
  void OnAsked(std::function<void(const DesktopStoreProduct&)> handler) { asked_ = std::move(handler); }

  void ScriptNextPurchase(PurchaseScript script) { purchaseScripts_.push_back(script); }
  void ScriptNextInitialization(InitScript script) { initScripts_.push_back(script); }
  // The answer given to every purchase no script covers (headless runs).
  void SetAutomaticAnswer(std::optional<bool> buy) { automaticAnswer_ = buy; }

 private:
  void Finish(PurchaseScript outcome);
  void Deliver(const DesktopTransaction& transaction);
  void Defer(std::function<void()> callback);
  void Load();
  void Save() const;

  engine::PlayerLoop& loop_;
  engine::PlayerLoop::HandlerId frameHandler_;
  std::vector<DesktopStoreProduct> table_;
  std::filesystem::path stateFile_;
  std::string receiptKey_;
  IDesktopStoreListener* listener_ = nullptr;
  std::vector<DesktopStoreProduct> registered_;
  std::vector<ProductDefinition> requested_;
  bool initialized_ = false;
  bool redelivered_ = false;
  std::vector<DesktopTransaction> pending_;
  std::uint64_t nextTransaction_ = 1;
  std::optional<DesktopStoreProduct> asking_;
  std::function<void(const DesktopStoreProduct&)> asked_;
  std::optional<bool> automaticAnswer_;
  std::deque<PurchaseScript> purchaseScripts_;
  std::deque<InitScript> initScripts_;
  std::vector<std::function<void()>> deferred_;
};

}  // namespace platform::store
