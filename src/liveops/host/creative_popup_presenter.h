#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/event.h"
#include "liveops/creatives/creative_module.h"
#include "liveops/lasting/lasting_creative_module.h"
#include "liveops/piggy/piggy_bank_creative_module.h"

namespace Calmorren::LiveOps {

// Shows what live-ops sends, one popup at a time, while `mayShow` has held
// for kSettleSeconds: the campaign creatives in arrival order, then the
// popups of the lasting creatives that have not expired (and any one an
// icon asks for; the lasting creatives are loaded again only when a reply
// changes their list), and the piggy bank's popup, loaded once at start (its
// lobby icon is not placed). Each creative is shown once per run, a lasting one once
// whatever number of replies bring it again (by id and instance); a popup
// its scene took away counts as closed. Stops in its destructor.
class CreativePopupPresenter {
 public:
  static constexpr double kSettleSeconds = 1.0;

  CreativePopupPresenter(std::shared_ptr<ICreativeModule> creatives,
                         std::shared_ptr<ILastingCreativeModule> lastingCreatives,
                         std::shared_ptr<IPiggyBankCreativeModule> piggyBank, std::function<bool()> mayShow);
  ~CreativePopupPresenter() { disposed_.Cancel(); }
  CreativePopupPresenter(const CreativePopupPresenter&) = delete;
  CreativePopupPresenter& operator=(const CreativePopupPresenter&) = delete;

  void Start();

 private:
  engine::Task<> RunAsync(engine::CancellationToken disposed);
  engine::Task<> LoadLastingAsync(engine::CancellationToken disposed);
  engine::Task<> LoadPiggyBankAsync(engine::CancellationToken disposed);
  void Offer(const std::shared_ptr<Creative>& creative);
  [[nodiscard]] bool Settled();

  std::shared_ptr<ICreativeModule> creatives_;
  std::shared_ptr<ILastingCreativeModule> lastingCreatives_;  // may be null
  std::shared_ptr<IPiggyBankCreativeModule> piggyBank_;       // may be null
  std::vector<std::shared_ptr<Creative>> piggyCreatives_;
  std::function<bool()> mayShow_;
  std::deque<std::shared_ptr<Creative>> pending_;
  std::set<const Creative*> offered_;
  std::set<std::pair<std::uint32_t, std::string>> lastingOffered_;
  LastingCreativeContainer::List lasting_;
  // The list the last load was started for.
  std::optional<std::optional<std::vector<Json>>> loadedLastingModels_;
  std::vector<engine::Subscription> subscriptions_;
  std::vector<engine::Subscription> lastingSubscriptions_;  // one per item of lasting_
  std::optional<double> heldSince_;
  engine::CancellationTokenSource disposed_;
};

}  // namespace Calmorren::LiveOps
