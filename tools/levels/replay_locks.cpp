/*
 * Applies a level's frozen, packet and ad locks to the bottle models and opens them as bottles are
 * completed. The constructor blocks each locked bottle for pouring in and out and subscribes to
 * the events. A completed bottle then spends from the counters, and a lock that reports completion
 * is released, which unblocks its bottle and removes the lock from its dictionary.
 */
#include "levels/replay_locks.h"

#include <functional>
#include <string>

namespace levels {
namespace {

// The token is built from the model's address, so Block and Release must be given the same model
// object, not a copy.
template <class Model>
puzzle::BlockerToken TokenOf(const Model& model) {
  return puzzle::BlockerToken::Owner(&model, "mechanic " + std::to_string(model.BottleIndex()));
}

// The bottle must already be in the dictionary when its lock is set up.
template <class Model>
void Block(puzzle::BottleModelDictionary& bottles, const Model& model) {
  auto bottle = bottles.TryGetValue(model.BottleIndex());
  bottle->BlockerForPop().BlockBy(TokenOf(model));
  bottle->BlockerForPush().BlockBy(TokenOf(model));
}

// Completions remove models from their dictionary: walk a copy.
template <class Dictionary>
auto Snapshot(const Dictionary& dictionary) {
  std::vector<typename Dictionary::Value> models;
  for (const auto& [index, model] : dictionary) models.push_back(model);
  return models;
}

}  // namespace

ReplayLocks::ReplayLocks(const Game::Configs::LevelConfig& level, puzzle::BottleModelDictionary& bottles)
    : bottles_(bottles) {
  for (const auto& entry : level.BottlesFrozen) {
    auto model = std::make_shared<puzzle::BottleFrozenModel>(entry.EntityIndex, entry.ColorId, entry.AmountToUnlock);
    Block(bottles_, *model);
    // The callback captures `this`, so the object has to stay at its address while the
    // subscriptions live.
    subscriptions_.emplace_back(
        model->OnCompleted, std::function<void(puzzle::BottleFrozenModel&)>([this](auto& m) { Release(m, frozen_); }));
    // Release removes the model from its dictionary while the model is still raising OnCompleted;
    // this extra reference keeps it alive until then. It must be taken before the move below.
    keepAlive_.push_back(model);
    frozen_.Add(entry.EntityIndex, std::move(model));
  }
  for (const auto& entry : level.BottlesPacket) {
    auto model = std::make_shared<puzzle::BottlePacketModel>(entry.EntityIndex, entry.AmountToUnlock);
    Block(bottles_, *model);
    subscriptions_.emplace_back(
        model->OnCompleted, std::function<void(puzzle::BottlePacketModel&)>([this](auto& m) { Release(m, packets_); }));
    keepAlive_.push_back(model);
    packets_.Add(entry.EntityIndex, std::move(model));
  }
  // Ad locks get no subscription, so nothing here ever unblocks these bottles.
  for (const auto& entry : level.BottlesAds) {
    auto model = std::make_shared<puzzle::BottleAdsModel>(entry.EntityIndex);
    Block(bottles_, *model);
    ads_.Add(entry.EntityIndex, std::move(model));
  }
  // Only frozen and packet counters react to completed bottles; without them there is nothing to
  // listen for.
  if (frozen_.Empty() && packets_.Empty()) return;
  for (const auto& [index, bottle] : bottles_)
    subscriptions_.emplace_back(bottle->OnFullColorCompleted, std::function<void(puzzle::BottleModel&)>(
                                                                  [this](auto& b) { OnFullColorCompleted(b); }));
}

void ReplayLocks::OnFullColorCompleted(puzzle::BottleModel& bottle) {
  // The bottle is full of one colour, so any of its layers would tell it.
  const std::int32_t color = bottle.Colors().front().ColorId;
  // Completing a bottle of colour 3 spends one from each frozen lock of colour 3 and leaves other
  // colours alone, while every packet lock counts it.
  for (const auto& model : Snapshot(frozen_))
    if (model->ColorId() == color) model->Spend(1);
  for (const auto& model : Snapshot(packets_)) model->UnlockBySpend(1);
}

// Both blocks are lifted before the removal, so whoever is notified of it finds the bottle already
// open.
template <class Model, class Dictionary>
void ReplayLocks::Release(const Model& model, Dictionary& dictionary) {
  auto bottle = bottles_.TryGetValue(model.BottleIndex());
  bottle->BlockerForPop().UnblockBy(TokenOf(model));
  bottle->BlockerForPush().UnblockBy(TokenOf(model));
  dictionary.RemoveWithNotification(model.BottleIndex());
}

}  // namespace levels
