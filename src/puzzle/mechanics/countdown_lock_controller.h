#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/entry_points.h"
#include "engine/runtime/event.h"
#include "puzzle/mechanics/bottle_completion_follower.h"
#include "puzzle/mechanics/mechanic_blockers.h"
#include "puzzle/model/model_dictionaries.h"

namespace puzzle {

// The rules shared by the mechanics that lock a bottle until enough other
// bottles are completed: each model blocks its bottle from level start, and
// its completion releases the bottle at once and removes the model from its
// dictionary. What a completed bottle spends is the derived controller's.
template <class TDictionary, class TModel>
class CountdownLockController : public engine::di::IStartable, public engine::IDisposable {
 public:
  CountdownLockController(std::shared_ptr<TDictionary> models, std::shared_ptr<BottleModelDictionary> bottles,
                          std::string tokenLabel)
      : models_(std::move(models)), bottles_(std::move(bottles)), tokenLabel_(std::move(tokenLabel)) {}

  void Start() override {
    for (const auto& [index, model] : *models_) {
      if (const auto bottle = bottles_->TryGetValue(model->BottleIndex())) BlockBottle(*bottle, Token(*model));
      completions_.insert_or_assign(
          model.get(), std::make_pair(model, engine::Subscription(
                                                 model->OnCompleted,
                                                 std::function<void(TModel&)>([this](TModel& m) { OnComplete(m); }))));
    }
    follower_.Start(bottles_, [this](BottleModel& bottle) { OnFullColorCompleted(bottle); });
  }
  void Dispose() override {
    follower_.Stop();
    completions_.clear();
  }

  virtual void OnFullColorCompleted(BottleModel& bottle) = 0;

  void OnComplete(TModel& model) {
    if (const auto bottle = bottles_->TryGetValue(model.BottleIndex())) UnblockBottle(*bottle, Token(model));
    // Kept alive until the raise that called us has unwound.
    auto entry = completions_.extract(&model);
    if (!entry.empty()) released_.push_back(std::move(entry.mapped().first));
    models_->RemoveWithNotification(model.BottleIndex());
  }

 protected:
  // The models in dictionary order, copied: completions remove entries
  // during the walk.
  [[nodiscard]] std::vector<std::shared_ptr<TModel>> Snapshot() const {
    std::vector<std::shared_ptr<TModel>> models;
    models.reserve(models_->Count());
    for (const auto& [index, model] : *models_) models.push_back(model);
    return models;
  }
  [[nodiscard]] BlockerToken Token(const TModel& model) const { return OwnerToken(&model, tokenLabel_); }

 private:
  std::shared_ptr<TDictionary> models_;
  std::shared_ptr<BottleModelDictionary> bottles_;
  std::string tokenLabel_;
  std::map<const TModel*, std::pair<std::shared_ptr<TModel>, engine::Subscription>> completions_;
  std::vector<std::shared_ptr<TModel>> released_;
  BottleCompletionFollower follower_;
};

}  // namespace puzzle
