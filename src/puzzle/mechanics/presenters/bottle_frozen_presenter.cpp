/*
 * Loads the colour plate once at construction, then starts each frozen cover with the model's
 * count and colour.
 */
#include "puzzle/mechanics/presenters/bottle_frozen_presenter.h"

namespace puzzle {

// A load without a result falls back to a default-built config.
BottleFrozenPresenter::BottleFrozenPresenter(
    std::shared_ptr<meta::AudioService> audioService,
    std::shared_ptr<Calmorren::Data::IDataSource<ColorsPlateConfig>> colorPlateConfig)
    : CountdownCoverPresenter(std::move(audioService)),
      colorPlateConfig_(colorPlateConfig->Load().Result.value_or(ColorsPlateConfig{})) {}

void BottleFrozenPresenter::InitializeView(FrozenView& view, const BottleFrozenModel& model) {
  view.Initialize(model.AmountToUnlock(), colorPlateConfig_.GetColorConfig(model.ColorId()).Color);
}

}  // namespace puzzle
