/*
 * At level start, resolves a presenter for each ad model, files it under the bottle's index and
 * awaits its set-up with that bottle's model and presenter.
 */
#include "puzzle/mechanics/presenters/bottle_ads_presenter_service.h"

#include <vector>

#include "puzzle/presenter/bottle_presenter.h"

namespace puzzle {

BottleAdsPresenterService::BottleAdsPresenterService(
    std::shared_ptr<engine::di::IObjectResolver> objectResolver,
    std::shared_ptr<BottleAdsPresenterDictionary> bottleAdsPresenterDictionary,
    std::shared_ptr<BottleAdsModelDictionary> bottleAdsModelDictionary,
    std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary,
    std::shared_ptr<BottleModelDictionary> bottleModelDictionary)
    : objectResolver_(std::move(objectResolver)),
      bottleAdsPresenterDictionary_(std::move(bottleAdsPresenterDictionary)),
      bottleAdsModelDictionary_(std::move(bottleAdsModelDictionary)),
      bottlePresenterDictionary_(std::move(bottlePresenterDictionary)),
      bottleModelDictionary_(std::move(bottleModelDictionary)) {}

engine::Task<> BottleAdsPresenterService::StartAsync(engine::CancellationToken token) {
  // Copied: an unlock removes its model from the dictionary.
  std::vector<BottleAdsModelDictionary::Value> models;
  for (const auto& [index, model] : *bottleAdsModelDictionary_) models.push_back(model);
  // With models for bottles 2 and 5, bottle 5 gets no entry until bottle 2's Initialize has
  // finished.
  for (const auto& model : models) {
    // Filed before the await, so a lookup by index finds the presenter while its set-up is still
    // running.
    auto presenter = objectResolver_->Resolve<BottleAdsPresenter>();
    (*bottleAdsPresenterDictionary_)[model->BottleIndex()] = presenter;
    auto bottlePresenter = bottlePresenterDictionary_->TryGetValue(model->BottleIndex());
    auto bottleModel = bottleModelDictionary_->TryGetValue(model->BottleIndex());
    // A bottle missing from either dictionary leaves its ad presenter filed but not initialised,
    // and the loop goes on to the next model.
    if (bottlePresenter && bottleModel)
      co_await presenter->Initialize(model, std::move(bottleModel), std::move(bottlePresenter), token);
  }
}

}  // namespace puzzle
