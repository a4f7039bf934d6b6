/*
 * Carries out the extra-bottle power-up on the board. Start subscribes to the model: activation
 * leads to OnActivated, which discards the use or tries to perform it, and the model's Performed
 * event leads to Perform, which changes the board. HasAdsBottles and HasEmptySlot mirror the two
 * ways Perform can succeed, and both OnActivated and the blocker token in Tick rely on them, so a
 * new way to succeed has to be added to all of these places.
 */
#include "puzzle/powerups/power_up_extra_bottles_controller.h"

#include "engine/async/awaitables.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"

namespace puzzle {

PowerUpExtraBottlesController::PowerUpExtraBottlesController(
    std::shared_ptr<engine::di::IObjectResolver> objectResolver,
    std::shared_ptr<BottleSlotModelDictionary> bottleSlotModelDictionary,
    std::shared_ptr<BottleModelDictionary> bottleModelDictionary,
    std::shared_ptr<PowerUpModelDictionary> powerUpModelDictionary, std::shared_ptr<meta::AudioService> audioService)
    : objectResolver_(std::move(objectResolver)),
      bottleSlotModelDictionary_(std::move(bottleSlotModelDictionary)),
      bottleModelDictionary_(std::move(bottleModelDictionary)),
      audioService_(std::move(audioService)),
      powerUpModel_(powerUpModelDictionary->Require(meta::PowerUpType::ExtraFlasks)) {}

void PowerUpExtraBottlesController::Start() {
  using Handler = std::function<void(PowerUpModel&)>;
  subscriptions_.emplace_back(powerUpModel_->Activated, Handler([this](PowerUpModel& model) { OnActivated(model); }));
  subscriptions_.emplace_back(powerUpModel_->Performed, Handler([this](PowerUpModel&) { Perform(); }));
}

// The handlers capture this, so the subscriptions must end before the controller does.
void PowerUpExtraBottlesController::Dispose() { subscriptions_.clear(); }

void PowerUpExtraBottlesController::OnActivated(PowerUpModel& model) {
  // The blocker token follows the board only once per frame: check now, so
  // a use that could do nothing is never paid.
  if (!HasAdsBottles() && !HasEmptySlot()) {
    engine::Log::Info("Can't add extra bottle");
    model.Discard();
    return;
  }
  // An unpaid use is called off rather than left armed, which would refuse
  // every later tap.
  if (!model.TryPerform()) model.Discard();
}

// The developer shortcut comes here without the check in OnActivated, so finding nothing to do is
// possible and is only logged.
void PowerUpExtraBottlesController::Perform() {
  if (TryUnlockAdsBottle()) return;
  if (TryAddExtraBottle()) return;
  engine::Log::Info("Can't add extra bottle");
}

// Asked of the resolver on every call; the callers treat null the same as an empty dictionary.
std::shared_ptr<BottleAdsModelDictionary> PowerUpExtraBottlesController::AdsModels() const {
  return objectResolver_->TryResolve<BottleAdsModelDictionary>();
}

bool PowerUpExtraBottlesController::TryUnlockAdsBottle() {
  const auto ads = AdsModels();
  if (!ads || ads->Empty()) return false;
  engine::Log::Info("Ads bottle like a extra bottle");
  // The entries are sorted by key, so this is the lowest bottle index. The entry is not erased
  // here: HasAdsBottles stays true for as long as it remains in the dictionary.
  ads->begin()->second->Unlock();
  return true;
}

bool PowerUpExtraBottlesController::HasAdsBottles() const {
  const auto ads = AdsModels();
  return ads && !ads->Empty();
}

// Walks the slots in ascending key order, so the lowest free key wins. The -1 result relies on
// slot keys not being negative.
std::int32_t PowerUpExtraBottlesController::GetEmptySlot() const {
  for (const auto& [key, slot] : *bottleSlotModelDictionary_)
    if (IsSlotEmpty(slot->PlacedBottleIndex())) return key;
  return -1;
}

bool PowerUpExtraBottlesController::IsSlotEmpty(std::int32_t bottleIndex) const {
  return !bottleModelDictionary_->ContainsKey(bottleIndex);
}

bool PowerUpExtraBottlesController::TryAddExtraBottle() {
  const auto slot = GetEmptySlot();
  if (slot == -1) return false;
  engine::Log::Info("Add extra bottle to empty slot");
  Create(slot);
  return true;
}

// The key must exist, since at() throws std::out_of_range otherwise, and the slot must be free:
// its old bottle index is overwritten without a check.
void PowerUpExtraBottlesController::Create(std::int32_t slotKey) {
  const auto& slot = bottleSlotModelDictionary_->at(slotKey);
  // The slot count is fixed during a level, so with 12 slots the extra bottles get the indices 12,
  // 13, 14 and so on.
  const auto count = static_cast<std::int32_t>(bottleSlotModelDictionary_->size());
  // Above every index of the level record, and new for every extra bottle.
  const std::int32_t index = count + newIndex_;
  auto bottle =
      std::make_shared<BottleModel>(index, kCapacity, slot->Position(), kViewId, std::span<const std::int32_t>{});
  // Set before the bottle is announced, so handlers of OnAdded already find the slot that holds
  // the new index.
  slot->SetNewBottleIndex(index);
  bottleModelDictionary_->AddWithNotification(index, std::move(bottle));
  ++newIndex_;
  PlayDelayedSound(audioService_).Forget();
}

// Static, with the service taken by value: the coroutine keeps its own reference across the delay
// and does not depend on the controller still being alive.
engine::Task<> PowerUpExtraBottlesController::PlayDelayedSound(std::shared_ptr<meta::AudioService> audioService) {
  audioService->PlayOrderPlace();
  co_await engine::Delay(kDeselectSoundDelaySeconds);
  audioService->PlayBottleDeselect();
}

void PowerUpExtraBottlesController::Tick() {
  if (HasAdsBottles() || HasEmptySlot())
    powerUpModel_->Blocker().UnblockBy(NO_EMPTY_SLOT);
  else
    powerUpModel_->Blocker().BlockBy(NO_EMPTY_SLOT);
  // A developer shortcut: it neither activates nor pays.
  if (engine::Application::IsDeveloperBuild() &&
      engine::PlayerLoop::Current().Service<engine::Input>().GetKeyDown(engine::KeyCode::Space))
    Perform();
}

}  // namespace puzzle
