/*
 * Binds the shared countdown service to frozen bottles, with the bottle index as key.
 */
#pragma once

#include "puzzle/mechanics/presenters/bottle_frozen_presenter.h"
#include "puzzle/mechanics/presenters/countdown_cover_presenter_service.h"

namespace puzzle {

// Two models with the same bottle index would share one entry, the later presenter replacing the
// earlier.
inline std::int32_t FrozenPresenterKey(const std::shared_ptr<BottleFrozenModel>& model) { return model->BottleIndex(); }

class BottleFrozenPresenterService final
    : public CountdownCoverPresenterService<BottleFrozenModelDictionary, BottleFrozenPresenter,
                                            BottleFrozenPresenterDictionary, &FrozenPresenterKey> {
 public:
  using CountdownCoverPresenterService::CountdownCoverPresenterService;
};

}  // namespace puzzle
