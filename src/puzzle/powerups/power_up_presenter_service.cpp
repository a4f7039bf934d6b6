/*
 * StartAsync suspends until the bottom bar screen exists, then walks models and button views by
 * the same index, resolving, registering and initializing a presenter for each pair.
 */
#include "puzzle/powerups/power_up_presenter_service.h"

#include <fmt/format.h>

#include "engine/runtime/log.h"
#include "puzzle/powerups/power_up_presenter.h"

namespace puzzle {

PowerUpPresenterService::PowerUpPresenterService(
    std::shared_ptr<engine::di::IObjectResolver> objectResolver,
    std::shared_ptr<level::BottomBarGameplayScreenPresenter> bottomBarGameplayScreenPresenter,
    std::shared_ptr<PowerUpModelDictionary> powerUpModelDictionary,
    std::shared_ptr<PowerUpPresenterDictionary> powerUpPresenterDictionary)
    : objectResolver_(std::move(objectResolver)),
      bottomBarGameplayScreenPresenter_(std::move(bottomBarGameplayScreenPresenter)),
      powerUpModelDictionary_(std::move(powerUpModelDictionary)),
      powerUpPresenterDictionary_(std::move(powerUpPresenterDictionary)) {}

engine::Task<> PowerUpPresenterService::StartAsync(engine::CancellationToken /*cancellation*/) {
  level::BottomBarGameplayScreen* screen = co_await bottomBarGameplayScreenPresenter_->WaitForInstance();
  const auto& views = screen->PowerUpButtonViews();
  // Enumerating the dictionary itself would go by type and could pair models with the wrong
  // buttons.
  const auto models = powerUpModelDictionary_->Ordered();
  for (std::size_t index = 0; index < models.size(); ++index) {
    // The first absent or null view ends the pairing: with 3 models and 2 views, index 2 stops
    // here.
    if (index >= views.size() || views[index] == nullptr) {
      engine::Log::Error(
          fmt::format("The bottom bar has {0} power-up buttons for {1} power-ups", views.size(), models.size()));
      break;
    }
    auto presenter = objectResolver_->Resolve<PowerUpPresenter>();
    // Subscribers to the addition run before Initialize, so they get a presenter whose Model() and
    // ButtonGameObject() are still null.
    powerUpPresenterDictionary_->AddWithNotification(models[index]->PowerUpType(), presenter);
    presenter->Initialize(models[index], *views[index]);
  }
}

}  // namespace puzzle
