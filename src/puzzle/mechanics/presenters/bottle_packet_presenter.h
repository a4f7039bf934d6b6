/*
 * Fits the shared countdown cover to packets by choosing the bottle view's packet part, its
 * starting count and its unlock sound.
 */
#pragma once

#include <map>
#include <memory>

#include "puzzle/mechanics/presenters/countdown_cover_presenter.h"
#include "puzzle/mechanics/view/packet_view.h"
#include "puzzle/model/bottle_packet_model.h"

namespace puzzle {

// The wrapping of one packet.
class BottlePacketPresenter final : public CountdownCoverPresenter<BottlePacketModel, PacketView> {
 public:
  explicit BottlePacketPresenter(std::shared_ptr<meta::AudioService> audioService)
      : CountdownCoverPresenter(std::move(audioService)) {}

 protected:
  PacketView* CoverOf(RegularBottleView& view) const override { return &view.Packet(); }
  // The count is read only once the bottle's view is available, so it is the model's current one,
  // not the one at level start.
  void InitializeView(PacketView& view, const BottlePacketModel& model) override {
    view.Initialize(model.AmountToUnlock());
  }
  void PlayUnlockSound(meta::AudioService& audio) override { audio.PlayBottleUnlockCurtain(); }
};

// The packets' presenters, keyed by their model.
class BottlePacketPresenterDictionary
    : public std::map<std::shared_ptr<BottlePacketModel>, std::shared_ptr<BottlePacketPresenter>> {};

}  // namespace puzzle
