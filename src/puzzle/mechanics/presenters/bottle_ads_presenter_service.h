/*
 * Declares the start-up step that turns the level's ad models into presenters, reading three
 * shared dictionaries and filling the fourth.
 */
#pragma once

#include <memory>

#include "engine/async/task.h"
#include "engine/di/entry_points.h"
#include "engine/di/object_resolver.h"
#include "puzzle/mechanics/presenters/bottle_ads_presenter.h"
#include "puzzle/model/model_dictionaries.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"

namespace puzzle {

// Makes one presenter per ad-locked bottle when the level starts, one after
// another.
class BottleAdsPresenterService final : public engine::di::IAsyncStartable {
 public:
  BottleAdsPresenterService(std::shared_ptr<engine::di::IObjectResolver> objectResolver,
                            std::shared_ptr<BottleAdsPresenterDictionary> bottleAdsPresenterDictionary,
                            std::shared_ptr<BottleAdsModelDictionary> bottleAdsModelDictionary,
                            std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary,
                            std::shared_ptr<BottleModelDictionary> bottleModelDictionary);

  // Looks the bottle presenters up as they stand when it runs, so they must be in their dictionary
  // by then; a bottle without one is not waited for.
  engine::Task<> StartAsync(engine::CancellationToken token) override;

 private:
  // Asked for a fresh presenter per model, which relies on the presenter being registered as
  // transient.
  std::shared_ptr<engine::di::IObjectResolver> objectResolver_;
  // Filled by StartAsync, keyed by bottle index; the other three are read there.
  std::shared_ptr<BottleAdsPresenterDictionary> bottleAdsPresenterDictionary_;
  std::shared_ptr<BottleAdsModelDictionary> bottleAdsModelDictionary_;
  std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary_;
  std::shared_ptr<BottleModelDictionary> bottleModelDictionary_;
};

}  // namespace puzzle
