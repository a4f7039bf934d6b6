/*
 * Subscribes to the completion event of each bottle in a dictionary and passes them all to one
 * handler. Start follows the bottles already present, then the dictionary's add and remove events
 * keep the followed set in step until Stop.
 */
#include "puzzle/mechanics/bottle_completion_follower.h"

#include "puzzle/model/bottle_model.h"

namespace puzzle {

void BottleCompletionFollower::Start(std::shared_ptr<BottleModelDictionary> bottles, Handler handler) {
  // Allows a repeated Start: old subscriptions go before the handler and dictionary are replaced.
  Stop();
  handler_ = std::move(handler);
  bottles_ = std::move(bottles);
  for (const auto& [index, bottle] : *bottles_) Follow(index, bottle);
  using Change = std::function<void(const std::int32_t&, const BottleModelDictionary::Value&)>;
  dictionarySubscriptions_.emplace_back(
      bottles_->OnAdded, Change([this](const std::int32_t& index, const auto& bottle) { Follow(index, bottle); }));
  dictionarySubscriptions_.emplace_back(
      bottles_->OnRemoved, Change([this](const std::int32_t& index, const auto&) { followed_.erase(index); }));
}

void BottleCompletionFollower::Stop() {
  dictionarySubscriptions_.clear();
  followed_.clear();
  bottles_.reset();
}

void BottleCompletionFollower::Follow(std::int32_t index, const std::shared_ptr<BottleModel>& bottle) {
  if (!bottle) return;
  engine::Subscription subscription(bottle->OnFullColorCompleted,
                                          std::function<void(BottleModel&)>([this](BottleModel& b) { handler_(b); }));
  // A bottle added at an index already followed replaces the earlier one and its subscription.
  followed_.insert_or_assign(index, std::make_pair(bottle, std::move(subscription)));
}

}  // namespace puzzle
