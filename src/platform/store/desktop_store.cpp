/*
 * Runs a store in memory, with its unconfirmed transactions mirrored to a state file. Initialize
 * registers products, InitiatePurchase puts one in asking_, and a script, an automatic answer or
 * the player's Answer ends it in Finish. Outcomes are queued with Defer and reach the listener
 * from the loop's Update phase, apart from a synchronous scripted failure. A bought transaction
 * stays in pending_ until the listener completes it or ConfirmPendingPurchase is called.
 */
#include "platform/store/desktop_store.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/prefs/atomic_file.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "platform/store/store_receipt.h"

namespace platform::store {
namespace {

// Without the argument there is no automatic answer and the player is asked; a value other than
// "buy" counts as a cancel.
std::optional<bool> AnswerFromLaunchArguments() {
  const auto value = engine::Application::CommandLineValue("store-purchase-answer");
  if (!value) return std::nullopt;
  return *value == "buy";
}

// Finish asks this only for outcomes other than Buy. A store that drops out is reported as
// PurchasingUnavailable.
StorePurchaseFailure FailureOf(PurchaseScript script) {
  switch (script) {
    case PurchaseScript::UserCancelled: return StorePurchaseFailure::UserCancelled;
    case PurchaseScript::PaymentDeclined: return StorePurchaseFailure::PaymentDeclined;
    case PurchaseScript::ProductUnavailable: return StorePurchaseFailure::ProductUnavailable;
    case PurchaseScript::StoreUnavailable:
    case PurchaseScript::Buy: break;
  }
  return StorePurchaseFailure::PurchasingUnavailable;
}

// A store does not let what its listener throws from a later callback
// escape into the frame loop.
void RunCallback(const std::function<void()>& callback) {
  // Caught per callback, so one that throws does not keep the rest of the frame's queue from
  // running.
  try {
    callback();
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
}

}  // namespace

DesktopStore::DesktopStore(engine::PlayerLoop& loop, std::vector<DesktopStoreProduct> table,
                           std::filesystem::path stateFile, std::string receiptKey)
    : loop_(loop),
      frameHandler_(loop.Add(engine::LoopPhase::Update,
                             [this] {
                               // The queue is moved out before it runs, because a callback may
                               // call Defer again. What it adds waits for the next Update instead
                               // of growing the vector being walked: a purchase that fails at once
                               // inside OnInitialized is reported one run later.
                               auto due = std::move(deferred_);
                               deferred_.clear();
                               for (auto& callback : due) RunCallback(callback);
                             })),
      table_(std::move(table)),
      stateFile_(std::move(stateFile)),
      receiptKey_(std::move(receiptKey)),
      automaticAnswer_(AnswerFromLaunchArguments()) {
  // Reads stateFile_, so it has to follow the member initialisers.
  Load();
}

// The handler captures `this` and must not outlive the store; the loop in turn must outlive it.
DesktopStore::~DesktopStore() { loop_.Remove(frameHandler_); }

void DesktopStore::Initialize(IDesktopStoreListener& listener, const std::vector<ProductDefinition>& products) {
  // Only the address is kept, so the listener has to live as long as callbacks can come. Queued
  // callbacks read listener_ when they run, so those still waiting from before go to the new
  // listener.
  listener_ = &listener;
  initialized_ = false;
  requested_ = products;
  registered_.clear();
  for (const auto& wanted : products) {
    const auto known = std::ranges::find(table_, wanted.id, &DesktopStoreProduct::id);
    // Ids the table does not know are dropped, and of a repeated id only the first definition
    // counts.
    if (known == table_.end() ||
        std::ranges::find(registered_, wanted.id, &DesktopStoreProduct::id) != registered_.end())
      continue;
    DesktopStoreProduct product = *known;
    // The caller decides the kind; the prices stay the table's.
    product.kind = wanted.kind;
    registered_.push_back(std::move(product));
  }
  // Each call uses up one script, and a script wins even when no product was registered.
  if (!initScripts_.empty()) {
    const InitScript script = initScripts_.front();
    initScripts_.pop_front();
    if (script.synchronous) {
      listener.OnInitializeFailed(script.reason, "scripted failure");
      return;
    }
    Defer([this, script] { listener_->OnInitializeFailed(script.reason, "scripted failure"); });
    return;
  }
  if (registered_.empty()) {
    Defer([this] { listener_->OnInitializeFailed(StoreInitFailure::NoProductsAvailable, "no product is sold"); });
    return;
  }
  // The store counts as initialised only once this runs, so until then Product gives none and
  // purchases fail.
  Defer([this] {
    initialized_ = true;
    listener_->OnInitialized();
    // If OnInitialized throws, the flag below stays unset and the next successful initialisation
    // redelivers.
    if (redelivered_) return;
    // The store hands back what an earlier run left unconfirmed, once.
    redelivered_ = true;
    // Walks a copy, since Deliver may confirm a transaction and so erase it from pending_.
    for (const auto& transaction : std::vector(pending_)) Deliver(transaction);
  });
}

std::optional<DesktopStoreProduct> DesktopStore::Product(const std::string& id) const {
  const auto found = std::ranges::find(registered_, id, &DesktopStoreProduct::id);
  if (!initialized_ || found == registered_.end()) return std::nullopt;
  return *found;
}

void DesktopStore::InitiatePurchase(const std::string& productId) {
  const auto fail = [this, productId](StorePurchaseFailure reason) {
    Defer([this, productId, reason] { listener_->OnPurchaseFailed(productId, reason); });
  };
  // With no listener yet there is nobody to tell, so the call does nothing.
  if (listener_ == nullptr) return;
  if (!initialized_) return fail(StorePurchaseFailure::PurchasingUnavailable);
  if (asking_) return fail(StorePurchaseFailure::ExistingPurchasePending);
  auto product = Product(productId);
  if (!product) return fail(StorePurchaseFailure::ProductUnavailable);
  // Set before any answer, since Finish takes the product id from here. A script goes before the
  // automatic answer, and that before asking the player.
  asking_ = std::move(product);
  if (!purchaseScripts_.empty()) {
    const PurchaseScript script = purchaseScripts_.front();
    purchaseScripts_.pop_front();
    return Finish(script);
  }
  if (automaticAnswer_) {
    Answer(*automaticAnswer_);
    return;
  }
  // Without a handler the purchase simply waits for Answer, and further ones fail with
  // ExistingPurchasePending.
  if (asked_) asked_(*asking_);
}

bool DesktopStore::Answer(bool buy) {
  if (!asking_) return false;
  Finish(buy ? PurchaseScript::Buy : PurchaseScript::UserCancelled);
  return true;
}

void DesktopStore::Finish(PurchaseScript outcome) {
  // Copied before the reset destroys it. With asking_ free again, the listener can start another
  // purchase from its callback.
  const std::string productId = asking_->id;
  asking_.reset();
  // Takes effect at once, ahead of the queued failure, and lasts until an initialisation succeeds.
  if (outcome == PurchaseScript::StoreUnavailable) initialized_ = false;
  if (outcome != PurchaseScript::Buy) {
    const StorePurchaseFailure reason = FailureOf(outcome);
    Defer([this, productId, reason] { listener_->OnPurchaseFailed(productId, reason); });
    return;
  }
  // The first id is "DESKTOP.1". The raised counter is saved with the transaction, so a later run
  // goes on from 2.
  DesktopTransaction transaction{productId, "DESKTOP." + std::to_string(nextTransaction_++), {}};
  transaction.receipt = SignReceipt(receiptKey_, {transaction.productId, transaction.transactionId});
  // Kept before it is delivered: a run that ends now gets it back next time.
  pending_.push_back(transaction);
  Save();
  Defer([this, transaction] { Deliver(transaction); });
}

// A Pending result leaves the transaction in pending_ and in the state file.
void DesktopStore::Deliver(const DesktopTransaction& transaction) {
  if (listener_->ProcessPurchase(transaction) == ProcessingResult::Complete)
    ConfirmPendingPurchase(transaction.transactionId);
}

bool DesktopStore::ConfirmPendingPurchase(const std::string& transactionId) {
  const auto found = std::ranges::find(pending_, transactionId, &DesktopTransaction::transactionId);
  if (found == pending_.end()) return false;
  pending_.erase(found);
  Save();
  return true;
}

void DesktopStore::Defer(std::function<void()> callback) { deferred_.push_back(std::move(callback)); }

void DesktopStore::Load() {
  std::ifstream in(stateFile_);
  // No file means nothing is pending yet and numbering starts at 1.
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  // Parsing without exceptions gives a discarded value for bad text; at() then throws on it, so
  // broken JSON and missing members end in the same catch.
  const auto json = nlohmann::json::parse(text.str(), nullptr, false);
  try {
    nextTransaction_ = json.at("next_transaction").get<std::uint64_t>();
    for (const auto& entry : json.at("pending"))
      pending_.push_back({entry.at("product_id"), entry.at("transaction_id"), entry.at("receipt")});
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error("The desktop store's state " + stateFile_.string() + " is unreadable: " + error.what());
    // Drops entries read before the bad one. The counter keeps its value if it was already read.
    pending_.clear();
  }
}

// Writes the whole state each time; the member names must match those Load reads.
void DesktopStore::Save() const {
  nlohmann::ordered_json pending = nlohmann::ordered_json::array();
  for (const auto& transaction : pending_)
    pending.push_back({{"product_id", transaction.productId},
                       {"transaction_id", transaction.transactionId},
                       {"receipt", transaction.receipt}});
  engine::WriteFileAtomically(
      stateFile_, nlohmann::ordered_json{{"next_transaction", nextTransaction_}, {"pending", pending}}.dump(2));
}

}  // namespace platform::store
