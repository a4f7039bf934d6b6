#pragma once

#include "engine/runtime/transform.h"
#include "puzzle/mechanics/view/ads_view.h"
#include "puzzle/mechanics/view/frozen_view.h"
#include "puzzle/mechanics/view/mechanic_cover_settings.h"
#include "puzzle/mechanics/view/packet_view.h"
#include "puzzle/view/bottle_art.h"

namespace puzzle {

// The mechanic covers of a bottle view, each built under `art` (the bottle
// picture's transform, bottom centre at its origin), drawn from
// `sortingOrder` up inside the bottle's sorting group, and inactive until
// initialised.
FrozenView& BuildFrozenCover(engine::Transform& art, const BottleShape& shape, const MechanicCoverSettings& settings,
                             int sortingOrder);
PacketView& BuildPacketCover(engine::Transform& art, const BottleShape& shape, const MechanicCoverSettings& settings,
                             int sortingOrder);
AdsView& BuildAdsCover(engine::Transform& art, const BottleShape& shape, const MechanicCoverSettings& settings,
                       int sortingOrder);

}  // namespace puzzle
