#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "puzzle/model/bottle_ads_model.h"
#include "puzzle/model/bottle_frozen_model.h"
#include "puzzle/model/bottle_model.h"
#include "puzzle/model/bottle_need_fill_model.h"
#include "puzzle/model/bottle_packet_model.h"
#include "puzzle/model/bottle_slot_model.h"
#include "puzzle/model/reactive_dictionary.h"

namespace puzzle {

// The level's model families, each a distinct type so the container can
// tell them apart. Keys are bottle indices (slots: slot indices).
class BottleModelDictionary : public ReactiveDictionary<std::int32_t, BottleModel> {};
class BottleNeedFillModelDictionary : public ReactiveDictionary<std::int32_t, BottleNeedFillModel> {};
class BottlePacketModelDictionary : public ReactiveDictionary<std::int32_t, BottlePacketModel> {};
class BottleFrozenModelDictionary : public ReactiveDictionary<std::int32_t, BottleFrozenModel> {};
class BottleAdsModelDictionary : public ReactiveDictionary<std::int32_t, BottleAdsModel> {};

// A plain dictionary: slots never come and go during a level.
class BottleSlotModelDictionary : public std::map<std::int32_t, std::shared_ptr<BottleSlotModel>> {};

}  // namespace puzzle
