#pragma once

#include <map>
#include <memory>

#include "foundation/data_source.h"
#include "puzzle/mechanics/presenters/countdown_cover_presenter.h"
#include "puzzle/mechanics/view/frozen_view.h"
#include "puzzle/model/bottle_frozen_model.h"
#include "puzzle/view/colors_plate_config.h"

namespace puzzle {

// The cover of one frozen bottle, tinted with the colour it waits for.
class BottleFrozenPresenter final : public CountdownCoverPresenter<BottleFrozenModel, FrozenView> {
 public:
  BottleFrozenPresenter(std::shared_ptr<meta::AudioService> audioService,
                        std::shared_ptr<Calmorren::Data::IDataSource<ColorsPlateConfig>> colorPlateConfig);

 protected:
  FrozenView* CoverOf(RegularBottleView& view) const override { return &view.Frozen(); }
  void InitializeView(FrozenView& view, const BottleFrozenModel& model) override;
  void PlayUnlockSound(meta::AudioService& audio) override { audio.PlayBottleUnlockBushes(); }

 private:
  ColorsPlateConfig colorPlateConfig_;
};

// The frozen bottles' presenters by bottle index.
class BottleFrozenPresenterDictionary : public std::map<std::int32_t, std::shared_ptr<BottleFrozenPresenter>> {};

}  // namespace puzzle
