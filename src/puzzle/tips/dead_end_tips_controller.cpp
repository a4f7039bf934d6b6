/*
 * Watches the board for player activity and, after an idle spell on a dead end, shows the tutorial
 * finger over a suggested object. Start subscribes to the bottles, ad models and power-ups, and
 * their events reset one shared timestamp and hide the finger. Tick compares that timestamp with
 * the clock each time, picks a target and starts an asynchronous show, with a flag that keeps two
 * shows from overlapping. Dispose drops the subscriptions and cancels a token that the running
 * show checks before it touches the controller again.
 */
#include "puzzle/tips/dead_end_tips_controller.h"

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "puzzle/animation/regular_bottle_view.h"
#include "puzzle/powerups/power_up_presenter.h"
#include "puzzle/presenter/bottle_presenter.h"
#include "puzzle/tips/sorting_data_lookup.h"

namespace puzzle {

DeadEndTipsController::DeadEndTipsController(
    std::shared_ptr<level::ITutorialService> tutorialService, std::shared_ptr<app::GameCamera> gameCamera,
    std::shared_ptr<level::ILevelProgression> levelProgression, std::shared_ptr<Board> board,
    std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary,
    std::shared_ptr<PowerUpModelDictionary> powerUpModelDictionary,
    std::shared_ptr<PowerUpPresenterDictionary> powerUpPresenterDictionary,
    std::shared_ptr<level::TutorialFingerScreenPresenter> tutorialFingerScreenPresenter)
    : tutorialService_(std::move(tutorialService)),
      gameCamera_(std::move(gameCamera)),
      levelProgression_(std::move(levelProgression)),
      board_(std::move(board)),
      bottlePresenterDictionary_(std::move(bottlePresenterDictionary)),
      powerUpModelDictionary_(std::move(powerUpModelDictionary)),
      powerUpPresenterDictionary_(std::move(powerUpPresenterDictionary)),
      tutorialFingerScreenPresenter_(std::move(tutorialFingerScreenPresenter)) {}

// Unscaled time, so slowing or pausing the game's time scale does not stretch the idle wait.
double DeadEndTipsController::Now() const { return engine::PlayerLoop::Current().time().unscaled_time(); }

void DeadEndTipsController::Start() {
  // The idle wait counts from here; left at 0, the timestamp could make the hint due on the first
  // tick.
  lastActivityTimestamp_ = Now();
  FollowDictionary(*board_->Bottles(), [this](const auto& bottle) { FollowBottle(bottle); });
  FollowDictionary(*board_->Ads(), [this](const auto& model) { FollowAds(model); });
  FollowDictionary(*powerUpModelDictionary_, [this](const auto& model) { FollowPowerUp(model); });
}

template <class Dictionary, class Follow>
void DeadEndTipsController::FollowDictionary(Dictionary& dictionary, Follow follow) {
  // Entries already present are followed without counting as activity; only later additions and
  // removals restart the idle wait.
  for (const auto& [key, value] : dictionary) follow(value);
  using Entry = std::function<void(const typename Dictionary::Map::key_type&, const typename Dictionary::Value&)>;
  // The handler outlives this call, so it holds its own copy of `follow`.
  dictionarySubscriptions_.emplace_back(dictionary.OnAdded, Entry([this, follow](const auto&, const auto& value) {
                                          follow(value);
                                          OnActivity();
                                        }));
  dictionarySubscriptions_.emplace_back(dictionary.OnRemoved, Entry([this](const auto&, const auto& value) {
                                          // Drops the subscriptions to the removed object together
                                          // with the reference that kept it alive.
                                          followed_.erase(value.get());
                                          OnActivity();
                                        }));
}

void DeadEndTipsController::FollowBottle(const std::shared_ptr<BottleModel>& bottle) {
  // The map is keyed by address. Holding the object keeps that address from being reused by
  // another one while the entry exists.
  followed_[bottle.get()].object = bottle;
  FollowActivity(bottle.get(), bottle->OnSelected);
  FollowActivity(bottle.get(), bottle->OnDeselected);
  FollowActivity(bottle.get(), bottle->OnColorMoved);
}

void DeadEndTipsController::FollowAds(const std::shared_ptr<BottleAdsModel>& model) {
  followed_[model.get()].object = model;
  FollowActivity(model.get(), model->OnTryUnlock);
  FollowActivity(model.get(), model->OnUnlocked);
}

void DeadEndTipsController::FollowPowerUp(const std::shared_ptr<PowerUpModel>& model) {
  followed_[model.get()].object = model;
  FollowActivity(model.get(), model->Activated);
  FollowActivity(model.get(), model->NotActivated);
  FollowActivity(model.get(), model->Performed);
  FollowActivity(model.get(), model->Discarded);
}

void DeadEndTipsController::Dispose() {
  dictionarySubscriptions_.clear();
  followed_.clear();
  HideFingerHint();
  // A show still awaiting the finger sees this when it resumes and leaves the fields alone.
  disposed_.Cancel();
}

void DeadEndTipsController::OnActivity() {
  lastActivityTimestamp_ = Now();
  HideFingerHint();
}

void DeadEndTipsController::Tick() {
  if (!IsHintAllowed()) {
    HideFingerHint();
    return;
  }
  // With the last activity at 12.0 the hint is held back at 16.9 (4.9 idle) and may show from 17.0
  // on. The dead-end question comes last, so it is asked only when the idle time has passed and no
  // power-up is pending.
  if (Now() - lastActivityTimestamp_ < InactivityForFingerHintSeconds || IsAnyPowerUpPending() ||
      !board_->IsDeadEnd()) {
    HideFingerHint();
    return;
  }
  // Chosen anew on each tick, so the finger moves on when, say, the ad bottle it points at gets
  // unlocked.
  engine::GameObject* target = FindHintTarget();
  if (target == nullptr) {
    HideFingerHint();
    return;
  }
  // The same target with the finger open needs nothing; a new target, or a finger that has been
  // closed, starts a show.
  if (target == currentHintTarget_.get() && tutorialFingerScreenPresenter_->IsOpened()) return;
  ShowFingerHint(target);
}

bool DeadEndTipsController::IsHintAllowed() const {
  return levelProgression_->GameplayStatus().CurrentStatus() == level::IGameplayStatus::Status::InProgress &&
         !tutorialService_->IsTutorialActive() && !IsLevelWon();
}

// One met condition is enough. Without a level, or with no conditions, the level counts as not
// won.
bool DeadEndTipsController::IsLevelWon() const {
  const auto level = levelProgression_->CurrentLevel();
  if (!level) return false;
  for (const auto& condition : level->WinLevelEndConditions())
    if (condition && condition->IsConditionMet()) return true;
  return false;
}

bool DeadEndTipsController::IsAnyPowerUpPending() const {
  for (const auto& [type, model] : *powerUpModelDictionary_)
    if (model->IsPending()) return true;
  return false;
}

// Goes through the ad models in dictionary order and passes over locked ones whose view is missing
// or inactive. The extra-flask button is tried only when none is left, and null makes Tick hide
// the finger.
engine::GameObject* DeadEndTipsController::FindHintTarget() const {
  for (const auto& [index, model] : *board_->Ads()) {
    if (model->IsUnlocked()) continue;
    const auto presenter = bottlePresenterDictionary_->TryGetValue(model->BottleIndex());
    const RegularBottleView* view = presenter ? presenter->View() : nullptr;
    if (view != nullptr && view->gameObject().activeInHierarchy()) return &view->gameObject();
  }
  const auto flask = powerUpModelDictionary_->TryGetValue(meta::PowerUpType::ExtraFlasks);
  if (!flask || flask->Blocker().IsBlocked()) return nullptr;
  const auto presenter = powerUpPresenterDictionary_->TryGetValue(meta::PowerUpType::ExtraFlasks);
  engine::GameObject* button = presenter ? presenter->ButtonGameObject() : nullptr;
  return button != nullptr && button->activeInHierarchy() ? button : nullptr;
}

void DeadEndTipsController::ShowFingerHint(engine::GameObject* target) {
  // A request during a running show is dropped, not queued; a later tick asks again if the hint is
  // still due.
  if (target == nullptr || isFingerTransitionInProgress_) return;
  ShowFingerHintAsync(target).Forget();
}

engine::Task<> DeadEndTipsController::ShowFingerHintAsync(engine::ObjectRef<engine::GameObject> target) {
  isFingerTransitionInProgress_ = true;
  level::SortingData sorting;
  const engine::Camera* camera = gameCamera_->Camera();
  if (camera == nullptr || !TryCreateSortingData(*target, *camera, sorting)) {
    HideFingerHint();
    // Cleared on this early exit as well, or no later hint could start.
    isFingerTransitionInProgress_ = false;
    co_return;
  }
  // Recorded before the await, so the hint can be recognised and hidden while the finger is still
  // on its way.
  currentHintTarget_ = target;
  // The token and the presenter are copied into the coroutine, because the controller may be gone
  // when the await returns. Members may be used after it only if the token is not cancelled.
  const engine::CancellationToken disposed = disposed_.Token();
  const auto finger = tutorialFingerScreenPresenter_;
  try {
    // One step nearer and one order higher than the target: plane distance 10 and order 3 become 9
    // and 4, which puts the finger in front.
    co_await finger->Show(target->transform().position(), sorting.AddPlaneDistance(-1).AddSortingOrder(1));
  } catch (...) {
    // A failed show must release the flag too, otherwise each later request would be dropped.
    if (!disposed.IsCancellationRequested()) isFingerTransitionInProgress_ = false;
    throw;
  }
  if (!disposed.IsCancellationRequested()) isFingerTransitionInProgress_ = false;
}

void DeadEndTipsController::HideFingerHint() {
  // Called on every tick without a hint, so it returns early when there is neither a target nor an
  // open finger.
  if (!currentHintTarget_ && !tutorialFingerScreenPresenter_->IsOpened()) return;
  currentHintTarget_.reset();
  tutorialFingerScreenPresenter_->Hide();
}

}  // namespace puzzle
