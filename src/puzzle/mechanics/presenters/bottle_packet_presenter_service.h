/*
 * Binds the shared countdown service to packets, with the model itself as key.
 */
#pragma once

#include "puzzle/mechanics/presenters/bottle_packet_presenter.h"
#include "puzzle/mechanics/presenters/countdown_cover_presenter_service.h"

namespace puzzle {

// Shared pointers compare by identity, so two packets with the same bottle index keep separate
// entries.
inline std::shared_ptr<BottlePacketModel> PacketPresenterKey(const std::shared_ptr<BottlePacketModel>& model) {
  return model;
}

class BottlePacketPresenterService final
    : public CountdownCoverPresenterService<BottlePacketModelDictionary, BottlePacketPresenter,
                                            BottlePacketPresenterDictionary, &PacketPresenterKey> {
 public:
  using CountdownCoverPresenterService::CountdownCoverPresenterService;
};

}  // namespace puzzle
