/*
 * Does two separate jobs. It makes a presenter for each shuffle model, both those present at Start
 * and those added later. It also opens the overlay when the shuffle power-up is activated and
 * closes it when the power-up is performed or discarded. A tap on the overlay only discards the
 * power-up; the closing itself is left to OnEnded, so both endings take the same path.
 */
#include "puzzle/powerups/presenters/power_up_shuffle_presenter_service.h"

#include "engine/runtime/log.h"
#include "puzzle/powerups/presenters/power_up_shuffle_presenter.h"

namespace puzzle {

// The power-up dictionary is not kept: only its Shuffle model is taken out, once, here.
PowerUpShufflePresenterService::PowerUpShufflePresenterService(
    std::shared_ptr<engine::di::IObjectResolver> objectResolver,
    std::shared_ptr<PowerUpShuffleModelDictionary> powerUpShuffleModelDictionary,
    std::shared_ptr<PowerUpShufflePresenterDictionary> powerUpShufflePresenterDictionary,
    std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary,
    std::shared_ptr<BottleModelDictionary> bottleModelDictionary,
    std::shared_ptr<level::PowerUpShuffleGameplayScreenPresenter> powerUpShuffleGameplayScreenPresenter,
    std::shared_ptr<PowerUpModelDictionary> powerUpModelDictionary)
    : objectResolver_(std::move(objectResolver)),
      powerUpShuffleModelDictionary_(std::move(powerUpShuffleModelDictionary)),
      powerUpShufflePresenterDictionary_(std::move(powerUpShufflePresenterDictionary)),
      bottlePresenterDictionary_(std::move(bottlePresenterDictionary)),
      bottleModelDictionary_(std::move(bottleModelDictionary)),
      screen_(std::move(powerUpShuffleGameplayScreenPresenter)),
      powerUpModel_(powerUpModelDictionary->Require(meta::PowerUpType::Shuffle)) {}

// Models already present get their presenter from the loop, later ones from OnAdded, which is
// subscribed after it.
void PowerUpShufflePresenterService::Start() {
  for (const auto& [key, model] : *powerUpShuffleModelDictionary_) CreatePresenter(model);
  using Entry = std::function<void(const std::int32_t&, const PowerUpShuffleModelDictionary::Value&)>;
  using Handler = std::function<void(PowerUpModel&)>;
  subscriptions_.emplace_back(powerUpShuffleModelDictionary_->OnAdded,
                              Entry([this](const std::int32_t&, const auto& model) { CreatePresenter(model); }));
  subscriptions_.emplace_back(powerUpModel_->Activated, Handler([this](PowerUpModel&) { OnActivated(); }));
  subscriptions_.emplace_back(powerUpModel_->Performed, Handler([this](PowerUpModel&) { OnEnded("OnPerformed"); }));
  subscriptions_.emplace_back(powerUpModel_->Discarded, Handler([this](PowerUpModel&) { OnEnded("OnDiscarded"); }));
}

// Ends the reactions only; the presenters remain in their shared dictionary.
void PowerUpShufflePresenterService::Dispose() {
  subscriptions_.clear();
  overlayClick_.Reset();
}

void PowerUpShufflePresenterService::OnActivated() {
  engine::Log::Info("OnActivated");
  engine::Log::Info("OnActivated and create screen");
  screen_->Enter().Forget();
  // The tap handler holds the power-up weakly, so the overlay's event does not keep it alive.
  std::weak_ptr<PowerUpModel> model = powerUpModel_;
  // Assigning replaces the subscription of an earlier activation, so one tap discards once.
  overlayClick_ = engine::Subscription(screen_->Clicked, std::function<void()>([model] {
                                               if (const auto m = model.lock()) m->Discard();
                                             }));
}

void PowerUpShufflePresenterService::OnEnded(const char* what) {
  engine::Log::Info(what);
  screen_->Exit().Forget();
  // Taps on an overlay that is still closing no longer reach the power-up. If Discard raises
  // Discarded at once, a tap gets here from inside its own Clicked handler.
  overlayClick_.Reset();
}

void PowerUpShufflePresenterService::CreatePresenter(const std::shared_ptr<PowerUpShuffleModel>& model) {
  const auto index = model->BottleIndex();
  auto presenter = objectResolver_->Resolve<PowerUpShufflePresenter>();
  // Added before Initialize, which may wait long for the view, so the presenter can already be
  // found by its index in the meantime.
  powerUpShufflePresenterDictionary_->AddWithNotification(index, presenter);
  // TryGetValue may give null. For bottle 4, its bottle presenter must be in the dictionary before
  // shuffle model 4 arrives; otherwise Initialize returns early and this presenter never reacts.
  presenter
      ->Initialize(model, bottleModelDictionary_->TryGetValue(index), bottlePresenterDictionary_->TryGetValue(index))
      .Forget();
}

}  // namespace puzzle
