/*
 * Expires lasting creatives when their end time passes. Each Expiration checks its item once a
 * frame until the item closes, expires or the watch is cancelled, and raises Released in the first
 * two cases. The container class starts a watch per item when a list is prepared and moves
 * finished ones from watches_ to ended_.
 */
#include "liveops/lasting/expiration.h"

#include <algorithm>

#include "engine/async/awaitables.h"
#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {
namespace {

std::shared_ptr<Logging::ILogger<>> GetExpirationLogger(Logging::ILoggerFactory& loggers) {
  return loggers.GetLogger({kSdkTag, "LastingCreative", "Expiration"});
}

}  // namespace

Expiration::Expiration(std::shared_ptr<IExpirable> expirable, std::shared_ptr<ITime> time,
                       Logging::ILoggerFactory& loggers)
    : expirable_(std::move(expirable)), time_(std::move(time)), logger_(GetExpirationLogger(loggers)) {
  // The callback only sets a flag; WatchAsync acts on it at its next check.
  closedSubscriptions_ = expirable_->SubscribeClosed([this] { closed_ = true; });
  WatchAsync(disposed_.Token()).Forget();
}

engine::Task<> Expiration::WatchAsync(engine::CancellationToken disposed) {
  while (true) {
    // A cancelled watch ends silently: Ended stays false and Released is not raised.
    if (disposed.IsCancellationRequested()) co_return;
    if (closed_) break;
    // The comparison is strict: an item valid to 12:00:00 is still valid at exactly 12:00:00 and
    // expires at the first check after it.
    if (expirable_->ValidTo() < time_->GetNowDataTime()) {
      expirable_->SetExpired();
      Write(logger_->Info(), "Expirable item expired. " + expirable_->Text() + ".");
      break;
    }
    co_await engine::NextFrame(disposed);
  }
  closedSubscriptions_.clear();
  // Set before the event, so a handler that reads Ended sees true, and so does a caller who
  // subscribed too late to get the event.
  ended_ = true;
  Released.Raise(*this);
}

LastingCreativeContainerExpiration::LastingCreativeContainerExpiration(LastingCreativeContainer& container,
                                                                       std::shared_ptr<ITime> time,
                                                                       Logging::ILoggerFactory& loggers)
    : time_(std::move(time)), loggers_(loggers), logger_(GetExpirationLogger(loggers)) {
  prepared_ = container.LastingCreativesPrepared.Subscribe(
      [this](const LastingCreativeContainer::List& list) { OnPrepared(list); });
}

void LastingCreativeContainerExpiration::OnPrepared(const LastingCreativeContainer::List& list) {
  // Finished watches are freed here and not in OnReleased, which runs inside the Released event of
  // the very Expiration it would destroy.
  ended_.clear();
  for (const Watch& watch : watches_) watch.expiration->Stop();
  for (const auto& item : list) {
    const auto id = std::to_string(item->Id());
    // A default end time is taken as no end time, so the item gets no watch.
    if (item->ValidTo() == DateTime()) {
      Write(logger_->Info(), "Lasting creative received with default valid to. Id: " + id);
      continue;
    }
    Watch watch{std::make_unique<Expiration>(item, time_, loggers_), {}};
    watch.released = watch.expiration->Released.Subscribe([this](Expiration& ended) { OnReleased(ended); });
    // An item already past its end was expired by the first check, in the
    // constructor: that watch is over.
    if (watch.expiration->Ended()) {
      // Its Released was raised before the subscription above existed, so OnReleased will not move
      // it.
      ended_.push_back(std::move(watch));
    } else {
      watches_.push_back(std::move(watch));
    }
    Write(logger_->Info(),
          "New lasting creative expiration added. Id: " + id + ", ValidTo: " + item->ValidTo().ToIsoString());
  }
}

void LastingCreativeContainerExpiration::OnReleased(Expiration& expiration) {
  // Compares addresses, which stay valid when a Watch is moved, because the Expiration is held by
  // unique_ptr.
  const auto found = std::find_if(watches_.begin(), watches_.end(),
                                  [&](const Watch& watch) { return watch.expiration.get() == &expiration; });
  if (found == watches_.end()) return;
  // An expirable of another type is logged with id 0.
  const auto* item = dynamic_cast<const LastingCreative*>(expiration.Expirable().get());
  Write(logger_->Info(), "Lasting creative expiration removed. Id: " + std::to_string(item ? item->Id() : 0));
  // Moved out before the erase, which would otherwise destroy the Expiration still raising this
  // event.
  ended_.push_back(std::move(*found));
  watches_.erase(found);
}

}  // namespace Calmorren::LiveOps
