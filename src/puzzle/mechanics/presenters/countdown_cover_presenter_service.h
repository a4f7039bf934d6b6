#pragma once

#include <memory>

#include "engine/async/task.h"
#include "engine/di/entry_points.h"
#include "engine/di/object_resolver.h"
#include "puzzle/model/model_dictionaries.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"

namespace puzzle {

// Makes one cover presenter per model of a countdown mechanic when the
// level starts, one after another, each once its bottle's presenter exists.
// `KeyOf` gives the presenter dictionary's key of a model.
template <class TModelDictionary, class TPresenter, class TPresenterDictionary, auto KeyOf>
class CountdownCoverPresenterService : public engine::di::IAsyncStartable {
 public:
  CountdownCoverPresenterService(std::shared_ptr<engine::di::IObjectResolver> objectResolver,
                                 std::shared_ptr<TPresenterDictionary> presenterDictionary,
                                 std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary,
                                 std::shared_ptr<TModelDictionary> modelDictionary)
      : objectResolver_(std::move(objectResolver)),
        presenterDictionary_(std::move(presenterDictionary)),
        bottlePresenterDictionary_(std::move(bottlePresenterDictionary)),
        modelDictionary_(std::move(modelDictionary)) {}

  engine::Task<> StartAsync(engine::CancellationToken token) override {
    // Copied: completions may remove models while the views load.
    std::vector<typename TModelDictionary::Value> models;
    for (const auto& [index, model] : *modelDictionary_) models.push_back(model);
    for (const auto& model : models) {
      auto presenter = objectResolver_->template Resolve<TPresenter>();
      auto bottlePresenter = bottlePresenterDictionary_->TryGetValue(model->BottleIndex());
      (*presenterDictionary_)[KeyOf(model)] = presenter;
      if (bottlePresenter) co_await presenter->Initialize(std::move(bottlePresenter), model, token);
    }
  }

 private:
  std::shared_ptr<engine::di::IObjectResolver> objectResolver_;
  std::shared_ptr<TPresenterDictionary> presenterDictionary_;
  std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary_;
  std::shared_ptr<TModelDictionary> modelDictionary_;
};

}  // namespace puzzle
