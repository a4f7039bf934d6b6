/*
 * Gathers creatives from three sources into one queue and shows them one after another. Offer is
 * the single way in and drops a creative it has seen before; RunAsync is the single way out, and
 * waits for each popup to close before it takes the next. The loading coroutines check their token
 * after each await, before they touch members, because the presenter may be gone by then.
 */
#include "liveops/host/creative_popup_presenter.h"

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/player_loop.h"

namespace Calmorren::LiveOps {

CreativePopupPresenter::CreativePopupPresenter(std::shared_ptr<ICreativeModule> creatives,
                                               std::shared_ptr<ILastingCreativeModule> lastingCreatives,
                                               std::shared_ptr<IPiggyBankCreativeModule> piggyBank,
                                               std::function<bool()> mayShow)
    : creatives_(std::move(creatives)),
      lastingCreatives_(std::move(lastingCreatives)),
      piggyBank_(std::move(piggyBank)),
      mayShow_(std::move(mayShow)) {
  // Creatives received before this object existed raise no event here, so they are taken from the
  // list first.
  for (const auto& creative : creatives_->Creatives()) Offer(creative);
  subscriptions_.push_back(
      creatives_->CreativeReceived().Subscribe([this](Creative& creative) { Offer(creative.shared_from_this()); }));
  if (lastingCreatives_)
    subscriptions_.push_back(lastingCreatives_->LastingCreativeModelsAvailable().Subscribe([this] {
      // Every campaigns reply brings the list again: a load rebuilds every
      // item and downloads its creatives, so only a changed list is loaded.
      auto models = lastingCreatives_->NewestLastingCreativeModels();
      if (loadedLastingModels_ && models == *loadedLastingModels_) return;
      // Stored before the load starts, so the same list arriving while it runs does not start a
      // second one.
      loadedLastingModels_ = std::move(models);
      LoadLastingAsync(disposed_.Token()).Forget();
    }));
}

void CreativePopupPresenter::Start() {
  RunAsync(disposed_.Token()).Forget();
  if (piggyBank_) LoadPiggyBankAsync(disposed_.Token()).Forget();
}

engine::Task<> CreativePopupPresenter::LoadPiggyBankAsync(engine::CancellationToken disposed) {
  auto creatives = co_await piggyBank_->LoadPiggyBank();
  disposed.ThrowIfCancellationRequested();
  // Kept: the piggy container lets a creative go once it is released.
  piggyCreatives_ = std::move(creatives);
  for (const auto& creative : piggyCreatives_)
    if (creative->Model().CreativeType != ManifestCreativeType::PiggyIcon) Offer(creative);
}

void CreativePopupPresenter::Offer(const std::shared_ptr<Creative>& creative) {
  if (creative && offered_.insert(creative.get()).second) pending_.push_back(creative);
}

engine::Task<> CreativePopupPresenter::LoadLastingAsync(engine::CancellationToken disposed) {
  auto items = co_await lastingCreatives_->LoadLastingCreatives();
  disposed.ThrowIfCancellationRequested();
  lasting_ = std::move(items);
  lastingSubscriptions_.clear();
  for (const auto& item : lasting_) {
    lastingSubscriptions_.push_back(item->CreativeDisplayRequested.Subscribe([this](LastingCreative& asked) {
      // Forgetting the creative first lets an icon bring back a popup that was already shown.
      offered_.erase(asked.Creative().get());
      Offer(asked.Creative());
    }));
    // A load can build new Creative objects, which offered_ would not recognise by pointer, so
    // repeats are caught by id and instance. Expired items are not recorded.
    if (!item->IsExpired() && lastingOffered_.emplace(item->Id(), item->Model().InstanceId).second)
      Offer(item->Creative());
  }
}

// A call that finds mayShow_ false restarts the wait: allowed at 10.0 s, refused at 10.6 and
// allowed again at 11.0 gives true from 12.0 on.
bool CreativePopupPresenter::Settled() {
  const double now = engine::PlayerLoop::Current().time().unscaled_time();
  if (!mayShow_()) {
    heldSince_.reset();
    return false;
  }
  if (!heldSince_) heldSince_ = now;
  return now - *heldSince_ >= kSettleSeconds;
}

engine::Task<> CreativePopupPresenter::RunAsync(engine::CancellationToken disposed) {
  while (true) {
    // Settled is asked only while something is pending.
    co_await engine::WaitUntil([this] { return !pending_.empty() && Settled(); }, disposed);
    const std::shared_ptr<Creative> creative = pending_.front();
    pending_.pop_front();
    LiveOpsPopupComponent* popup = co_await creative->ShowPopupAsync();
    disposed.ThrowIfCancellationRequested();
    // A creative that gave no popup has left the queue but stays in offered_, so it is not tried
    // again by itself.
    if (!popup) continue;
    const engine::ObjectRef<engine::GameObject> instance(&popup->gameObject());
    bool closed = false;
    // Declared after `closed`, so the subscription ends before the flag it writes to.
    const auto onClosed = creative->Closed.Subscribe([&closed](Creative&) { closed = true; });
    co_await engine::WaitUntil([&] { return closed || !instance.get(); }, disposed);
    // The popup object vanished without a Closed event, so the creative is closed here.
    if (!closed) creative->Close();
  }
}

}  // namespace Calmorren::LiveOps
