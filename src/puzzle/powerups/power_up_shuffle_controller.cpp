/*
 * Activated leads to OnActivated, which puts a pending candidate per eligible bottle into the
 * shared dictionary, keyed by bottle index. Each addition comes back through OnAdded, which hooks
 * the candidate up to this controller. When a candidate is performed it first asks CanPay, then
 * changes its bottle and raises Performed, and OnPerformed takes the payment and discards the
 * others.
 */
#include "puzzle/powerups/power_up_shuffle_controller.h"

#include <fmt/format.h>

#include "engine/runtime/log.h"

namespace puzzle {
PowerUpShuffleController::PowerUpShuffleController(
    std::shared_ptr<Board> board, std::shared_ptr<PowerUpShuffleModelDictionary> powerUpShuffleModelDictionary,
    std::shared_ptr<BottlesMovesController> bottlesMovesController, std::shared_ptr<meta::AudioService> audioService,
    std::shared_ptr<PowerUpModelDictionary> powerUpModelDictionary)
    : board_(std::move(board)),
      powerUpShuffleModelDictionary_(std::move(powerUpShuffleModelDictionary)),
      bottlesMovesController_(std::move(bottlesMovesController)),
      audioService_(std::move(audioService)),
      powerUpModel_(powerUpModelDictionary->Require(meta::PowerUpType::Shuffle)) {}

void PowerUpShuffleController::Start() {
  using PowerUpHandler = std::function<void(PowerUpModel&)>;
  using ShuffleEntry = std::function<void(const std::int32_t&, const PowerUpShuffleModelDictionary::Value&)>;
  using BottleEntry = std::function<void(const std::int32_t&, const BottleModelDictionary::Value&)>;
  subscriptions_.emplace_back(powerUpModel_->Activated, PowerUpHandler([this](PowerUpModel&) { OnActivated(); }));
  subscriptions_.emplace_back(powerUpModel_->Discarded, PowerUpHandler([this](PowerUpModel&) { OnDiscarded(); }));
  subscriptions_.emplace_back(powerUpShuffleModelDictionary_->OnAdded,
                              ShuffleEntry([this](const std::int32_t&, const auto& model) { OnAdded(model); }));
  subscriptions_.emplace_back(powerUpShuffleModelDictionary_->OnRemoved,
                              ShuffleEntry([this](const std::int32_t&, const auto& model) {
                                // The hook captures this controller, so it is cut here in case
                                // someone still holds the removed model.
                                model->CanPerform = nullptr;
                                performedSubscriptions_.erase(model.get());
                              }));
  subscriptions_.emplace_back(board_->Bottles()->OnRemoved, BottleEntry([this](const std::int32_t& key, const auto&) {
                                // Removing with notification lets the OnRemoved handler above
                                // unhook the candidate of the bottle that went away.
                                powerUpShuffleModelDictionary_->RemoveWithNotification(key);
                              }));
}

void PowerUpShuffleController::Dispose() {
  subscriptions_.clear();
  // The OnRemoved handler is already gone at this point, so the hooks have to be cleared one by
  // one.
  for (const auto& [key, model] : *powerUpShuffleModelDictionary_) model->CanPerform = nullptr;
  performedSubscriptions_.clear();
}

void PowerUpShuffleController::OnActivated() {
  // The current selection is dropped first, because the candidates below block their bottles for
  // pop and push.
  bottlesMovesController_->ClearSelection(false);
  for (const auto& [index, bottle] : *board_->Bottles()) {
    if (!board_->IsShuffleCandidate(*bottle)) continue;
    // Candidates stay in the dictionary after a discard or a perform, so a later activation reuses
    // them instead of adding and subscribing again.
    if (const auto existing = powerUpShuffleModelDictionary_->TryGetValue(index)) {
      existing->Pending();
      continue;
    }
    auto model = std::make_shared<PowerUpShuffleModel>(bottle);
    // Made pending before it is added, so subscribers to the addition see its final state; they
    // come too late for its Pendied event.
    model->Pending();
    engine::Log::Info(fmt::format("Pending: {0}", ToString(*model)));
    powerUpShuffleModelDictionary_->AddWithNotification(index, model);
  }
}

void PowerUpShuffleController::OnDiscarded() {
  for (const auto& [index, model] : *powerUpShuffleModelDictionary_) model->Discard();
}

void PowerUpShuffleController::OnAdded(const std::shared_ptr<PowerUpShuffleModel>& model) {
  model->CanPerform = [this] { return CanPay(); };
  // Keyed by the model's address, which lets the OnRemoved handler end exactly this subscription.
  performedSubscriptions_[model.get()] = engine::Subscription(
      model->Performed, std::function<void(PowerUpShuffleModel&)>([this](PowerUpShuffleModel& m) { OnPerformed(m); }));
}

bool PowerUpShuffleController::CanPay() const {
  // Not a silent query: a refusal raises NotActivated on the power-up.
  if (powerUpModel_->CanPerform()) return true;
  engine::Log::Info("Shuffle refused: the use cannot be paid");
  return false;
}

void PowerUpShuffleController::OnPerformed(PowerUpShuffleModel& model) {
  engine::Log::Info(fmt::format("{0} : {1}", "PowerUpShuffleModel", ToString(model)));
  // If the payment is refused, the sound is skipped and the other candidates stay pending.
  if (!powerUpModel_->TryPerform()) return;
  audioService_->PlayPowerUpPerformShuffle();
  // TryPerform has ended the power-up's pending state without raising Discarded, so OnDiscarded
  // will not run and the remaining bottles must be released here.
  for (const auto& [index, other] : *powerUpShuffleModelDictionary_)
    if (other.get() != &model) other->Discard();
}

}  // namespace puzzle
