/*
 * Gives each bottle model of the level a presenter, then scales and places the board's root so
 * that the views fit the screen's level area. The presenters go into a dictionary keyed by bottle
 * index, which the fit later walks to collect the bounds of their views. Bottles present at the
 * start are loaded together and awaited; a later one arrives through the model dictionary's added
 * event and is not awaited.
 */
#include "puzzle/presenter/bottle_presenter_service.h"

#include <vector>

#include "engine/async/task_combinators.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/assembly/bottles_level_root.h"
#include "puzzle/controllers/level_utilities.h"
#include "puzzle/presenter/bottle_presenter.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"

namespace puzzle {

BottlePresenterService::BottlePresenterService(
    std::shared_ptr<engine::di::IObjectResolver> container,
    std::shared_ptr<level::MainGameplayScreenPresenter> mainGameplayScreenPresenter,
    std::shared_ptr<BottleModelDictionary> bottleModelDictionary,
    std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary,
    std::shared_ptr<BottlesLevelRoot> bottlesLevelRoot, std::shared_ptr<level::ILevelProgression> levelProgression)
    : container_(std::move(container)),
      mainGameplayScreenPresenter_(std::move(mainGameplayScreenPresenter)),
      bottleModelDictionary_(std::move(bottleModelDictionary)),
      bottlePresenterDictionary_(std::move(bottlePresenterDictionary)),
      bottlesLevelRoot_(std::move(bottlesLevelRoot)),
      levelProgression_(std::move(levelProgression)) {}

engine::Task<> BottlePresenterService::StartAsync(engine::CancellationToken cancellation) {
  std::vector<engine::Task<>> loads;
  for (const auto& [index, model] : *bottleModelDictionary_) {
    auto presenter = container_->Resolve<BottlePresenter>();
    (*bottlePresenterDictionary_)[index] = presenter;
    loads.push_back(presenter->Initialize(model, false, cancellation));
  }
  // Subscribed before the first await, so a bottle added while the views still load gets its
  // presenter too.
  onAdded_ =
      engine::Subscription(bottleModelDictionary_->OnAdded,
                                 std::function<void(const std::int32_t&, const BottleModelDictionary::Value&)>(
                                     [this](const std::int32_t& index, const BottleModelDictionary::Value& model) {
                                       OnCreateBottle(index, model);
                                     }));
  // The fit measures views, so the loads of the starting bottles must be over before it runs.
  co_await engine::WhenAll(std::move(loads));

  co_await mainGameplayScreenPresenter_->WaitForInstance();
  const auto level = levelProgression_->CurrentLevel();
  // With no current level the flag is false, as for a level that is not Orders. The layout is set
  // before the fit, which reads the level area's corners.
  mainGameplayScreenPresenter_->UpdateLayout(level && level->GameSubType() == analytics::GameSubType::Orders);
  FitBoard();
}

void BottlePresenterService::OnCreateBottle(std::int32_t bottleIndex, const std::shared_ptr<BottleModel>& bottleModel) {
  auto presenter = container_->Resolve<BottlePresenter>();
  (*bottlePresenterDictionary_)[bottleIndex] = presenter;
  // The presenter is already in the dictionary here, so a lookup by index finds it while its view
  // may still be loading.
  presenter->Initialize(bottleModel, true).Forget();
}

void BottlePresenterService::FitBoard() {
  level::MainGameplayScreen* screen = mainGameplayScreenPresenter_->ScreenInstance();
  if (screen == nullptr) return;
  std::vector<engine::Bounds> boxes;
  // A bottle added during the loads may have no view yet; it is left out of the bounds.
  for (const auto& [index, presenter] : *bottlePresenterDictionary_)
    if (presenter->View() != nullptr) boxes.push_back(presenter->BoundsView());
  // With nothing to measure, the root keeps its scale and position.
  if (boxes.empty()) return;
  const engine::Bounds bounds = LevelUtilities::CalculateBounds(boxes);
  const engine::RectTransform& area = screen->LevelAreaViewRectTransform();
  bottlesLevelRoot_->SetScale(LevelUtilities::CalculateScale(bounds, area.GetWorldCorners()));
  bottlesLevelRoot_->SetPosition(
      LevelUtilities::CalculatePosition(bounds, bottlesLevelRoot_->Parent(), area.position()));
}

}  // namespace puzzle
