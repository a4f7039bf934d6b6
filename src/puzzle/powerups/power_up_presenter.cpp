/*
 * Initialize ties one model to one button, draws it once and then subscribes to both sides. Model
 * and blocker events flow to the view through Refresh and SetInteractive, while taps flow back
 * through OnClicked to TryActive or the shop. Refresh both draws the level lock and enforces it,
 * by adding or removing the LOCKED_BY_LEVEL blocker on the model.
 */
#include "puzzle/powerups/power_up_presenter.h"

#include <fmt/format.h>

#include "engine/runtime/log.h"

namespace puzzle {

PowerUpPresenter::PowerUpPresenter(std::shared_ptr<level::ILevelProgression> levelProgression,
                                   std::shared_ptr<meta::IUserCoinsService> userCoinsService,
                                   std::shared_ptr<app::GlimoShopTrigger> shopTrigger,
                                   std::shared_ptr<analytics::IAnalyticsService> analyticsService,
                                   std::shared_ptr<meta::AudioService> audioService)
    : levelProgression_(std::move(levelProgression)),
      userCoinsService_(std::move(userCoinsService)),
      shopTrigger_(std::move(shopTrigger)),
      analyticsService_(std::move(analyticsService)),
      audioService_(std::move(audioService)) {}

PowerUpPresenter::~PowerUpPresenter() { Dispose(); }

void PowerUpPresenter::Initialize(std::shared_ptr<PowerUpModel> inModel, level::PowerUpButtonView& inView) {
  model_ = std::move(inModel);
  view_ = &inView;
  // Runs before the blocker subscriptions exist, so the first draw cannot rely on Blocked or
  // Unblocked and sets the interactivity itself.
  Refresh();
  modelSubscriptions_.push_back(view_->Clicked.Subscribe([this] { OnClicked(); }));
  modelSubscriptions_.push_back(view_->DisableClicked.Subscribe([this] { OnDisableClicked(); }));
  PowerUpModel& model = *model_;
  modelSubscriptions_.emplace_back(
      model.NotActivated,
      std::function<void(PowerUpModel&, PowerUpModel::NotActiveReason)>(
          [](PowerUpModel& m, PowerUpModel::NotActiveReason reason) {
            engine::Log::Info(fmt::format("OnNotActivated: {0} {1}", ToString(m), ToString(reason)));
          }));
  modelSubscriptions_.emplace_back(model.Activated, std::function<void(PowerUpModel&)>([](PowerUpModel& m) {
                                     engine::Log::Info(fmt::format("OnActivated: {0}", ToString(m)));
                                   }));
  modelSubscriptions_.emplace_back(model.Blocker().Blocked, std::function<void()>([this] { SetInteractive(false); }));
  modelSubscriptions_.emplace_back(model.Blocker().Unblocked, std::function<void()>([this] { SetInteractive(true); }));
  modelSubscriptions_.emplace_back(model.AnyChanges,
                                   std::function<void(PowerUpModel&)>([this](PowerUpModel&) { Refresh(); }));
}

void PowerUpPresenter::Refresh() {
  // Refresh is public and may be called before Initialize has set the model and view.
  if (!model_ || view_ == nullptr) return;
  PowerUpModel& model = *model_;
  // With an unlock level of 5, level 4 is locked and level 5 is open. The early return keeps the
  // amount and price from being drawn over the lock.
  if (!model.IsUnlockedAtLevel(levelProgression_->LevelNumber())) {
    model.Blocker().BlockBy(LOCKED_BY_LEVEL);
    view_->SetLock();
    SetInteractive(false);
    return;
  }
  // Removes this presenter's own reason only. Another blocker may still hold, which is why the
  // interactivity below is asked from the whole chain.
  model.Blocker().UnblockBy(LOCKED_BY_LEVEL);
  view_->SetAmount(model.Amount());
  SetInteractive(!model.Blocker().IsBlocked());
  if (model.IsFree()) view_->SetFree();
  // The price follows SetAmount, so with amount 0 and cost 100 the view gets SetAmount(0) and then
  // SetMoneyCost(100).
  if (model.IsEmpty() && !model.IsFree()) view_->SetMoneyCost(model.SoftMoneyCost());
}

engine::GameObject* PowerUpPresenter::ButtonGameObject() const {
  return view_ == nullptr ? nullptr : view_->ButtonGameObject();
}

// The handlers capture a raw this, so they must be dropped before the presenter goes; the
// destructor calls this too, and a second call finds an empty list.
void PowerUpPresenter::Dispose() { modelSubscriptions_.clear(); }

void PowerUpPresenter::OnClicked() {
  audioService_->PlayForwardButtonPressed();
  // An affordable tap goes to TryActive even when the model is blocked, and the refusal is then
  // reported through NotActivated.
  if (model_->IsAnyEnough()) {
    model_->TryActive();
    return;
  }
  analyticsService_->StoreOpen(analytics::ScreenType::GameScreen);
  shopTrigger_->Fire();
}

void PowerUpPresenter::OnDisableClicked() { audioService_->PlayBackButtonPressed(); }

void PowerUpPresenter::SetInteractive(bool isEnabled) { view_->SetInteractive(isEnabled).Forget(); }

}  // namespace puzzle
