/*
 * Turns model events into undo commands. Each followed bottle pushes a command when colours move
 * and empties the stack when a colour is completed, while each followed shuffle model pushes a
 * command that holds the colours from before the shuffle. Undo pops the newest command, runs it
 * and then announces it, so listeners act on a board that is already changed back. Nothing is
 * recorded before Start, and Stop ends the recording but leaves the stack as it is.
 */
#include "puzzle/powerups/power_up_undo_service.h"

#include "puzzle/powerups/pour_undo_command.h"
#include "puzzle/powerups/shuffle_undo_command.h"

namespace puzzle {

PowerUpUndoService::PowerUpUndoService(std::shared_ptr<BottleModelDictionary> bottleModelDictionary,
                                       std::shared_ptr<PowerUpShuffleModelDictionary> powerUpShuffleModelDictionary)
    : bottleModelDictionary_(std::move(bottleModelDictionary)),
      powerUpShuffleModelDictionary_(std::move(powerUpShuffleModelDictionary)) {}

PowerUpUndoService::~PowerUpUndoService() { Stop(); }

void PowerUpUndoService::Start() {
  for (const auto& [index, bottle] : *bottleModelDictionary_) FollowBottle(bottle);
  for (const auto& [index, model] : *powerUpShuffleModelDictionary_) FollowShuffle(model);
  using BottleEntry = std::function<void(const std::int32_t&, const BottleModelDictionary::Value&)>;
  using ShuffleEntry = std::function<void(const std::int32_t&, const PowerUpShuffleModelDictionary::Value&)>;
  dictionarySubscriptions_.emplace_back(
      bottleModelDictionary_->OnAdded,
      BottleEntry([this](const std::int32_t&, const auto& bottle) { FollowBottle(bottle); }));
  // Erasing the entry drops the subscriptions together with this service's share of the bottle.
  // Commands already on the stack stay there, as they name bottles by index.
  dictionarySubscriptions_.emplace_back(
      bottleModelDictionary_->OnRemoved,
      BottleEntry([this](const std::int32_t&, const auto& bottle) { followed_.erase(bottle.get()); }));
  dictionarySubscriptions_.emplace_back(
      powerUpShuffleModelDictionary_->OnAdded,
      ShuffleEntry([this](const std::int32_t&, const auto& model) { FollowShuffle(model); }));
  dictionarySubscriptions_.emplace_back(
      powerUpShuffleModelDictionary_->OnRemoved,
      ShuffleEntry([this](const std::int32_t&, const auto& model) { followed_.erase(model.get()); }));
}

// The dictionary subscriptions go first, so nothing new can enter followed_ while it is being
// emptied. A second call, as when the destructor follows the controller's Dispose, finds both
// containers empty.
void PowerUpUndoService::Stop() {
  dictionarySubscriptions_.clear();
  followed_.clear();
}

void PowerUpUndoService::FollowBottle(const std::shared_ptr<BottleModel>& bottle) {
  std::vector<engine::Subscription> subscriptions;
  subscriptions.emplace_back(
      bottle->OnColorMoved,
      std::function<void(BottleModel&, BottleModel&, ColorArray)>(
          [this](BottleModel& source, BottleModel& destination, ColorArray colors) {
            // Source and destination come from the event and not from the followed bottle. The
            // command gets their indexes and the dictionary: a pour from bottle 2 to bottle 5 is
            // stored as 2, 5 and the moved colours.
            undoStack_.push_back(std::make_unique<PourUndoCommand>(bottleModelDictionary_, source.BottleIndex(),
                                                                   destination.BottleIndex(), std::move(colors)));
          }));
  // Completion clears the whole stack, not just this bottle's commands: with three commands
  // recorded, none is left and CanUndo turns false.
  subscriptions.emplace_back(bottle->OnFullColorCompleted,
                             std::function<void(BottleModel&)>([this](BottleModel&) { undoStack_.clear(); }));
  // The shared pointer keeps the bottle alive while its address is the key, so no other object can
  // take that address. Following the same bottle again replaces its subscriptions, so a pour is
  // not recorded twice.
  followed_[bottle.get()] = {bottle, std::move(subscriptions)};
}

void PowerUpUndoService::FollowShuffle(const std::shared_ptr<PowerUpShuffleModel>& model) {
  std::vector<engine::Subscription> subscriptions;
  // BeforePerformed hands over the old colours; Performed carries only the model, which by then
  // has the new order.
  subscriptions.emplace_back(model->BeforePerformed,
                             std::function<void(PowerUpShuffleModel&, const PowerUpShuffleModel::Colors&)>(
                                 [this](PowerUpShuffleModel& shuffled, const PowerUpShuffleModel::Colors& oldColors) {
                                   undoStack_.push_back(std::make_unique<ShuffleUndoCommand>(
                                       bottleModelDictionary_, shuffled.BottleIndex(), oldColors));
                                 }));
  followed_[model.get()] = {model, std::move(subscriptions)};
}

void PowerUpUndoService::Undo() {
  if (undoStack_.empty()) return;
  // The command leaves the stack before it runs, so code reached from its Undo sees the stack
  // without it. The local pointer keeps it alive until every UndoPerformed listener has returned;
  // listeners get a reference they must not keep.
  std::unique_ptr<IUndoCommand> command = std::move(undoStack_.back());
  undoStack_.pop_back();
  command->Undo();
  UndoPerformed.Raise(*command);
}

}  // namespace puzzle
