/*
 * Runs the chest screen in two awaited halves, opening and closing. The sequences built in
 * `Initialize` call hooks on this instance: one picks a `ChestPose`, which `Update` then plays
 * into the material controller, and others start the shake and the reward burst. The opening fills
 * `usedRewardViews_`, and the burst, the canvas lifting and the coin flights all walk that list,
 * so closing relies on an earlier opening. Objects needed after a wait are mostly held by
 * `ObjectRef` and tested again before use.
 */
#include "meta/chest/level_chest_screen.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_completion.h"
#include "engine/tween/value_tween.h"
#include "meta/api/rewards_constants.h"
#include "meta/widgets/coins_widget.h"
#include "ui/sembrolith/awaitable_extensions.h"

namespace meta {
namespace {

using CalMorren::Sembrolith::Sequence;
using CalMorren::Sembrolith::TransitionData;
using CalMorren::Sembrolith::TransitionDataUnityEvent;
using CalMorren::Sembrolith::TransitionDataWait;
using CalMorren::Sembrolith::TransitionSettingsUnityEvent;
using CalMorren::Sembrolith::TransitionSettingsWait;
using CalMorren::Sembrolith::UI::IClickable;
using engine::Vector3;

// The chest group's one state, which the chest's animations play on.
constexpr const char* kChestState = "chest";

// When the opening animation calls its hooks.
constexpr float kShakeStartsSeconds = 0.3f;
// Counted from the start of the animation, not from the shake, so the wait between the two hooks
// is 1.05 - 0.3 = 0.75 seconds.
constexpr float kBurstSeconds = 1.05f;

std::shared_ptr<const TransitionData> Wait(float seconds) {
  return std::make_shared<TransitionDataWait>(kChestState, TransitionSettingsWait{seconds});
}
std::shared_ptr<const TransitionData> Call(std::function<void()> hook) {
  return std::make_shared<TransitionDataUnityEvent>(kChestState, TransitionSettingsUnityEvent{{std::move(hook)}});
}

float FrameSeconds() { return static_cast<float>(engine::PlayerLoop::Current().time().delta_time()); }

// Gives null both for a missing widget and for one without a canvas on its own object; callers
// must test the result.
engine::Canvas* CanvasOf(engine::Component* widget) {
  return widget != nullptr ? widget->gameObject().GetComponent<engine::Canvas>() : nullptr;
}

}  // namespace

// Services, subscriptions, lifted canvases and the running pose are left at their defaults, so
// each copy needs its own services set. The copied pointers still name the source's objects until
// `RemapReferences` swaps them.
LevelChestScreen::LevelChestScreen(const LevelChestScreen& other)
    : ComponentBase(other),
      canvas(other.canvas),
      collectButton(other.collectButton),
      collectButtonInSequence(other.collectButtonInSequence),
      rewardDeliverySequence(other.rewardDeliverySequence),
      materialController(other.materialController),
      compensationDuration(other.compensationDuration),
      compensationEase(other.compensationEase),
      moveDuration(other.moveDuration),
      arcHeight(other.arcHeight),
      positionEase(other.positionEase),
      scaleEase(other.scaleEase),
      rewardFlyoutStaggerDelay(other.rewardFlyoutStaggerDelay),
      flyoutDuration(other.flyoutDuration),
      delayBetweenFlyouts(other.delayBetweenFlyouts),
      rewardsView(other.rewardsView),
      chestTransform(other.chestTransform),
      chestVisualTransform(other.chestVisualTransform),
      openPose(other.openPose),
      closePose(other.closePose),
      fallbackIcons(other.fallbackIcons) {}

// The waits are fixed here from the poses' lengths, so a pose must be set before this runs. An
// opening of 1.45 seconds gives waits of 0.3, 0.75 and 0.4. One shorter than the burst time gets a
// last wait of 0 and still runs 1.05 seconds.
void LevelChestScreen::Initialize() {
  Screen::Initialize();
  // The chest's animations call back into this instance, so they are made
  // here rather than copied from the prefab.
  openChestSequence =
      Sequence({Call([this] { StartPose(openPose); }), Wait(kShakeStartsSeconds),
                Call([this] { AnimEventChestStartShaking(); }), Wait(kBurstSeconds - kShakeStartsSeconds),
                Call([this] { AnimateRewardsInPlace(); }), Wait(std::max(0.0f, openPose.seconds - kBurstSeconds))});
  closeChestSequence = Sequence({Call([this] { StartPose(closePose); }), Wait(closePose.seconds)});
  // Emptied first so that a second call leaves one subscription to the button, not two.
  subscriptions_.clear();
  if (collectButton != nullptr)
    subscriptions_.push_back(collectButton->Clicked().Subscribe([this](IClickable&) { CollectButtonClicked.Raise(); }));
}

void LevelChestScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

// With 50 coins and 3 of 8 particles born, 0.625 is left and 31.25 shows as 31; 5 coins at 1 of 2
// give 2.5, shown as 2. The cap on the ratio keeps surplus particles from taking the number below
// 0, and a total of 0 or less returns before the division.
int LevelChestScreen::CoinSlotValue(int initialAmount, int particlesBorn, int totalParticles) {
  if (totalParticles <= 0) return 0;
  const double left = 1.0 - std::min(1.0, static_cast<double>(particlesBorn) / totalParticles);
  return static_cast<int>(std::nearbyint(initialAmount * left));
}

void LevelChestScreen::Update() {
  if (!isAnimating_ || materialController == nullptr) return;
  // No pose is set between the flag going up and the sequence's first hook; the material is still
  // updated then.
  if (pose_ != nullptr) {
    poseTime_ += FrameSeconds();
    pose_->ApplyAt(*materialController, poseTime_);
  }
  materialController->UpdateMaterial();
}

// Keeps a pointer, not a copy, so the pose must outlive its run; `openPose` and `closePose` are
// members for that. Applying time 0 at once avoids waiting for the next `Update`. Floats without a
// track in the new pose are not written by it and carry over from the previous one.
void LevelChestScreen::StartPose(const ChestPose& pose) {
  pose_ = &pose;
  poseTime_ = 0;
  if (materialController != nullptr) pose.ApplyAt(*materialController, 0);
}

engine::Task<> LevelChestScreen::PlayChestAnimation(Sequence& sequence) {
  isAnimating_ = true;
  // The flag must drop on failure or cancellation too, or `Update` would go on driving the
  // material; the exception still reaches the caller.
  try {
    co_await CalMorren::Sembrolith::SequenceExtensions::PlayAsync(sequence, VisualObject(), false, false, true);
  } catch (...) {
    isAnimating_ = false;
    throw;
  }
  isAnimating_ = false;
  pose_ = nullptr;
}

engine::Task<> LevelChestScreen::StartOpeningSequence(const std::vector<GlimoRewardItem>& rewardItems,
                                                      widgets::LevelChestWidget* levelChestWidget) {
  // A screen made this frame is not laid out yet; the chest's places are.
  if (canvas != nullptr) canvas->UpdateRoot();
  // Without a lobby widget the travel starts from the chest's own place. With one, its icon is
  // hidden as the chest takes over its position, so the two are not seen together.
  Vector3 start = chestTransform != nullptr ? chestTransform->position() : Vector3{};
  if (levelChestWidget != nullptr) {
    start = levelChestWidget->GetChestIconPosition();
    levelChestWidget->SetChestIconActive(false);
  }
  // Hidden until the opening has played, so the player cannot collect midway.
  if (collectButton != nullptr) collectButton->gameObject().SetActive(false);
  SetRewardItems(rewardItems);
  // Not awaited: the travel runs alongside the opening animation, whose shake hook comes at 0.3
  // seconds while the travel takes 0.5 by default.
  AnimateChestToCenter(start).Forget();
  co_await PlayChestAnimation(openChestSequence);
  if (collectButton != nullptr) collectButton->gameObject().SetActive(true);
  // The button's entrance is not awaited either, so this task completes while it is still playing.
  collectButtonInSequence.Play(VisualObject(), false, true, true);
}

// Fills the slots but leaves them inactive; `AnimateRewardsInPlace` turns them on at the burst.
// Slots from an earlier run are switched off first, including those this run does not need.
void LevelChestScreen::SetRewardItems(const std::vector<GlimoRewardItem>& rewardItems) {
  usedRewardViews_.clear();
  for (LevelChestItemView* view : rewardsView)
    if (view != nullptr) view->gameObject().SetActive(false);
  const std::size_t shown = std::min(rewardItems.size(), rewardsView.size());
  for (std::size_t i = 0; i < shown; ++i) {
    // Rewards and slots pair by index, so a reward whose slot is null is dropped rather than moved
    // to the next one.
    if (rewardsView[i] == nullptr) continue;
    const GlimoRewardItem& item = rewardItems[i];
    auto icon = item.Icon;
    if (!icon)
      if (const auto found = fallbackIcons.find(item.RewardType); found != fallbackIcons.end()) icon = found->second;
    rewardsView[i]->UpdateVisual(std::move(icon), item.Amount);
    // The reward is copied, so the list does not depend on the caller's vector once the opening is
    // under way.
    usedRewardViews_.emplace_back(rewardItems[i], rewardsView[i]);
  }
}

engine::Task<> LevelChestScreen::AnimateChestToCenter(Vector3 start) {
  if (chestTransform == nullptr) co_return;
  const Vector3 end = chestTransform->position();
  // The picture may sit off the chest's root. Subtracting that gap puts the picture, not the root,
  // on the start point: with the visual 10 above the root and a start at 50, the root goes to 40.
  // The end is read before the chest is moved, since it is the laid-out place to return to.
  const Vector3 offset = chestVisualTransform != nullptr ? chestVisualTransform->position() - end : Vector3{};
  chestTransform->set_position(start - offset);
  engine::tween::Tween move = engine::tween::Move(*chestTransform, end, compensationDuration);
  move.SetEase(compensationEase);
  co_await engine::tween::AwaitCompletion(move);
}

void LevelChestScreen::AnimEventChestStartShaking() {
  if (hapticService_ != nullptr) hapticService_->TriggerGlimoType(device::GlimoHapticType::ChestStartsShaking);
}

void LevelChestScreen::AnimateRewardsInPlace() {
  if (hapticService_ != nullptr) hapticService_->TriggerGlimoType(device::GlimoHapticType::ChestBurstOpen);
  if (audioService_ != nullptr) audioService_->PlayChestOpening();
  // Every container is shrunk to nothing before the first flight starts; otherwise those waiting
  // for their turn would show at full size.
  for (auto& [reward, view] : usedRewardViews_) {
    view->gameObject().SetActive(true);
    if (engine::RectTransform* rect = view->RewardContainerRect()) rect->set_localScale({0, 0, 0});
  }
  // Starts are staggered by index: at the default 0.08 the fourth slot leaves 0.24 seconds after
  // the first. The flights are not awaited, so the hook returns at once.
  for (std::size_t i = 0; i < usedRewardViews_.size(); ++i)
    AnimateContainerFlyIn(usedRewardViews_[i].second->RewardContainerRect(),
                          rewardFlyoutStaggerDelay * static_cast<float>(i))
        .Forget();
}

Vector3 LevelChestScreen::InCanvasUnits(Vector3 world) const {
  return canvas != nullptr ? canvas->transform().InverseTransformPoint(world) : world;
}

engine::Task<> LevelChestScreen::AnimateContainerFlyIn(engine::RectTransform* rect, float delay) {
  if (rect == nullptr || rect->parent() == nullptr || canvas == nullptr) co_return;
  // The screen or the slot may be destroyed during the delay, so both are held as references that
  // can be tested afterwards.
  const engine::ObjectRef<engine::RectTransform> flying(rect);
  const engine::ObjectRef<engine::Canvas> root(canvas);
  co_await engine::Delay(delay);
  if (!flying || !root) co_return;
  // Along the arc in the canvas's own units, so it is as high on every
  // screen.
  const Vector3 start = InCanvasUnits(root->transform().position());
  const Vector3 end = InCanvasUnits(flying->parent()->position());
  // The control point of a quadratic curve, which the path only leans towards: halfway along it
  // has half the weight, so an `arcHeight` of 150 raises the path by 75 over the straight line.
  const Vector3 control = (start + end) * 0.5f + Vector3{0, arcHeight, 0};
  flying->set_localScale({0, 0, 0});
  // The tween's callbacks hold this by reference. It lives in the coroutine's frame, so the flight
  // must be awaited below and not forgotten.
  float progress = 0;
  engine::tween::Tween flight =
      engine::tween::To([&progress] { return progress; },
                        [this, flying, root, start, end, control, &progress](float t) {
                          progress = t;
                          if (!flying || !root) return;
                          const float a = positionEase.Evaluate(t);
                          const Vector3 p = start * ((1 - a) * (1 - a)) + control * (2 * a * (1 - a)) + end * (a * a);
                          // Turned back to world space on each step, so the path follows the
                          // canvas if it moves or rescales during the flight.
                          flying->set_position(root->transform().TransformPoint(p));
                          const float s = scaleEase.Evaluate(t);
                          flying->set_localScale({s, s, s});
                        },
                        1.0f, moveDuration);
  // Linear because `positionEase` and `scaleEase` already shape the motion; another ease here
  // would apply twice.
  flight.SetEase(engine::tween::Ease::Linear).SetLink(flying->gameObject());
  co_await engine::tween::AwaitCompletion(flight);
}

// The steps are ordered: the chest shuts, the delivery transition starts without being awaited,
// the widgets' canvases are raised, and then the coins fly. The sorting is put back whether the
// flights finish or throw.
engine::Task<> LevelChestScreen::StartClosingSequence(widgets::CoinsWidgetPresenter& coinsWidgetPresenter,
                                                      widgets::LivesWidgetPresenter& livesWidgetPresenter,
                                                      widgets::LevelChestWidget* levelChestWidget) {
  co_await PlayChestAnimation(closeChestSequence);
  rewardDeliverySequence.Play(VisualObject(), false, true, true);
  SetWidgetsSortingOnTop(coinsWidgetPresenter, livesWidgetPresenter);
  try {
    co_await AnimateFlyingItems(coinsWidgetPresenter, levelChestWidget);
  } catch (...) {
    RestoreWidgetsSorting();
    throw;
  }
  RestoreWidgetsSorting();
}

void LevelChestScreen::SetWidgetsSortingOnTop(widgets::CoinsWidgetPresenter& coins,
                                              widgets::LivesWidgetPresenter& lives) {
  lifted_.clear();
  for (const auto& [reward, view] : usedRewardViews_) {
    engine::Canvas* widgetCanvas = nullptr;
    if (reward.RewardType == RewardsConstants::Coins)
      widgetCanvas = CanvasOf(dynamic_cast<engine::Component*>(coins.Widget()));
    else if (reward.RewardType == RewardsConstants::Lives)
      widgetCanvas = CanvasOf(lives.Widget());
    // A canvas is recorded once only. A second coin reward would otherwise save the raised values
    // as the original ones, and restoring would leave the canvas on top.
    if (widgetCanvas == nullptr ||
        std::ranges::any_of(lifted_, [widgetCanvas](const LiftedCanvas& l) { return l.canvas.get() == widgetCanvas; }))
      continue;
    lifted_.push_back({engine::ObjectRef<engine::Canvas>(widgetCanvas), widgetCanvas->overrideSorting(),
                       widgetCanvas->sortingOrder()});
    widgetCanvas->set_overrideSorting(true);
    widgetCanvas->set_sortingOrder(kLiftedSortingOrder);
  }
}

void LevelChestScreen::RestoreWidgetsSorting() {
  // Canvases destroyed meanwhile are skipped. The list is emptied afterwards, so the later call
  // from `OnDestroy` does nothing when closing has already restored them.
  for (const LiftedCanvas& l : lifted_) {
    if (engine::Canvas* c = l.canvas.get()) {
      c->set_overrideSorting(l.overrideSorting);
      c->set_sortingOrder(l.sortingOrder);
    }
  }
  lifted_.clear();
}

engine::Task<> LevelChestScreen::AnimateFlyingItems(widgets::CoinsWidgetPresenter& coins,
                                                    widgets::LevelChestWidget* levelChestWidget) {
  // The widget may go away during the waits, so it is tested again at each use.
  const engine::ObjectRef<widgets::LevelChestWidget> widget(levelChestWidget);
  co_await engine::Delay(kFlyoutStartSeconds);
  std::vector<engine::Task<>> flyouts;
  for (const auto& [reward, view] : usedRewardViews_) {
    if (reward.RewardType == RewardsConstants::Coins) {
      flyouts.push_back(FlyCoins(coins, reward, *view));
    } else if (RewardsConstants::IsPowerUp(reward.RewardType)) {
      const Vector3 destination = widget ? widget->transform().position() : Vector3{};
      flyouts.push_back(view->AnimateFlyingPowerUps(reward.Amount, reward.RewardType, destination, flyoutDuration));
    }
    // The pause follows each reward, even one such as lives that has no flight here.
    co_await engine::Delay(delayBetweenFlyouts);
  }
  // The lobby's chest icon comes back only after the slowest flight has ended.
  co_await engine::WhenAll(std::move(flyouts));
  if (widget) widget->SetChestIconActive(true);
}

// The reward is taken by value, so the coroutine owns its copy across the wait.
engine::Task<> LevelChestScreen::FlyCoins(widgets::CoinsWidgetPresenter& coins, GlimoRewardItem reward,
                                          LevelChestItemView& slot) {
  const engine::ObjectRef<LevelChestItemView> view(&slot);
  const int initialAmount = reward.Amount;
  const int totalParticles = widgets::CoinsWidgetParticleHandler::CalculateParticleAmountFrom(initialAmount);
  int particlesBorn = 0;
  // Noted before the flight: when there is no coin widget to fly to, the slot keeps its number.
  const bool widgetThere = coins.Widget() != nullptr;
  // Must stay in scope until the flight ends, since it keeps the slot counting. Its callback holds
  // `particlesBorn` by reference; being declared later, the subscription is destroyed before the
  // counter.
  const engine::Subscription counter =
      coins.TrailParticleBorn.Subscribe([view, initialAmount, totalParticles, &particlesBorn](const engine::Particle&) {
        ++particlesBorn;
        if (view) view->UpdateAmount(CoinSlotValue(initialAmount, particlesBorn, totalParticles));
      });
  co_await coins.AnimateFlyingCoins(initialAmount, InCanvasUnits(slot.transform().position()), flyoutDuration, true);
  // A fly-out that ended on its time-out still leaves the slot empty: the
  // coins are in the balance.
  if (widgetThere && view) view->UpdateAmount(0);
}

// The raised canvases belong to widgets outside this screen, so their sorting is restored here in
// case the screen goes while coins are flying.
void LevelChestScreen::OnDestroy() {
  RestoreWidgetsSorting();
  subscriptions_.clear();
  CollectButtonClicked.Clear();
}

void LevelChestScreen::RemapReferences(const engine::CloneMap& map) {
  Screen::RemapReferences(map);
  canvas = map(canvas);
  collectButton = map(collectButton);
  materialController = map(materialController);
  // Each entry is replaced in place, so a copy's slots keep their order and pair with the same
  // reward indices.
  for (LevelChestItemView*& view : rewardsView) view = map(view);
  chestTransform = map(chestTransform);
  chestVisualTransform = map(chestVisualTransform);
}

}  // namespace meta
