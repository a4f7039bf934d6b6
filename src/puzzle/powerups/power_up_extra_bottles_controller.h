#pragma once

#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/di/entry_points.h"
#include "engine/di/object_resolver.h"
#include "meta/api/audio_service.h"
#include "puzzle/model/model_dictionaries.h"
#include "puzzle/powerups/power_up_model_dictionary.h"

namespace puzzle {

// The extra flask: a use unlocks the first still ad-locked bottle, else
// places a new empty bottle of capacity 4 into the first free board slot.
// A use with neither is refused before it is paid, and the power-up is
// blocked while there is neither (followed once per frame).
class PowerUpExtraBottlesController final : public engine::di::IStartable,
                                            public engine::di::ITickable,
                                            public engine::IDisposable {
 public:
  static constexpr const char* NO_EMPTY_SLOT = "NoEmptySlot";
  static constexpr std::int32_t kCapacity = 4;
  static constexpr std::int32_t kViewId = 3;
  static constexpr double kDeselectSoundDelaySeconds = 0.55;

  PowerUpExtraBottlesController(std::shared_ptr<engine::di::IObjectResolver> objectResolver,
                                std::shared_ptr<BottleSlotModelDictionary> bottleSlotModelDictionary,
                                std::shared_ptr<BottleModelDictionary> bottleModelDictionary,
                                std::shared_ptr<PowerUpModelDictionary> powerUpModelDictionary,
                                std::shared_ptr<meta::AudioService> audioService);

  void Start() override;
  // Follows the board with the blocker token; in developer builds the space
  // key performs a use for free.
  void Tick() override;
  void Dispose() override;

  void Perform();
  bool TryUnlockAdsBottle();
  bool TryAddExtraBottle();
  // The key of the first free slot, or -1.
  [[nodiscard]] std::int32_t GetEmptySlot() const;
  [[nodiscard]] bool IsSlotEmpty(std::int32_t bottleIndex) const;
  [[nodiscard]] bool HasEmptySlot() const { return GetEmptySlot() >= 0; }
  [[nodiscard]] bool HasAdsBottles() const;
  // `slotKey`'s slot gets a new bottle.
  void Create(std::int32_t slotKey);

 private:
  void OnActivated(PowerUpModel& model);
  [[nodiscard]] std::shared_ptr<BottleAdsModelDictionary> AdsModels() const;
  static engine::Task<> PlayDelayedSound(std::shared_ptr<meta::AudioService> audioService);

  std::shared_ptr<engine::di::IObjectResolver> objectResolver_;
  std::shared_ptr<BottleSlotModelDictionary> bottleSlotModelDictionary_;
  std::shared_ptr<BottleModelDictionary> bottleModelDictionary_;
  std::shared_ptr<meta::AudioService> audioService_;
  std::shared_ptr<PowerUpModel> powerUpModel_;
  std::int32_t newIndex_ = 0;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace puzzle
