#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <queue>
#include <vector>

#include "device/api/i_haptic_service.h"
#include "device/haptics/i_haptic_feedback.h"
#include "engine/di/entry_points.h"
#include "engine/runtime/event.h"
#include "foundation/logger_factory.h"
#include "foundation/unity_events_service.h"

namespace device {

// The game's haptics: its vocabulary translated to the engine's standard
// types or to shapes registered once, played from a queue on the frame
// event, one request per frame and at least HapticCooldown apart.
class HapticService final : public IHapticService, public engine::di::IInitializable, public engine::IDisposable {
 public:
  static constexpr float HapticCooldown = 0.05f;

  struct HapticRequest {
    bool IsCustom = false;
    std::shared_ptr<Calmorren::HapticFeedback::IHapticShape> CustomShape;
    Calmorren::HapticFeedback::HapticType StandardType{};

    static HapticRequest FromStandard(Calmorren::HapticFeedback::HapticType type) { return {false, nullptr, type}; }
    static HapticRequest FromShaped(std::shared_ptr<Calmorren::HapticFeedback::IHapticShape> shape) {
      return {true, std::move(shape), {}};
    }
  };

  HapticService(std::shared_ptr<foundation::IUnityEventsService> unityEventsService,
                std::shared_ptr<Calmorren::HapticFeedback::IHapticFeedback> hapticFeedback,
                Calmorren::Logging::ILoggerFactory& loggerFactory);

  void ChangeHapticState(bool isEnabled) override;
  void TriggerStandardType(Calmorren::HapticFeedback::HapticType hapticType) override;
  void TriggerGlimoType(GlimoHapticType type) override;
  void TriggerCustomShapes(const std::vector<HapticShapeConfig>& shapesConfigs) override;

  [[nodiscard]] bool IsHapticEnabled() const { return hapticFeedback_->HapticFeedbackEnabled(); }
  // Listens to the frame event, then registers the game's shapes.
  void Initialize() override;
  // Stops listening and forgets the shapes; queued requests stay.
  void Dispose() override;

  std::shared_ptr<Calmorren::HapticFeedback::IHapticShape> RegisterHapticShape(
      const std::vector<HapticShapeConfig>& steps);

 private:
  void RegisterCustomShapes();
  void Enqueue(HapticRequest request);
  void OnEachFrame();

  std::shared_ptr<Calmorren::HapticFeedback::IHapticFeedback> hapticFeedback_;
  std::shared_ptr<foundation::IUnityEventsService> unityEventsService_;
  std::shared_ptr<Calmorren::Logging::ILogger<HapticService>> log_;
  std::map<GlimoHapticType, HapticRequest> cachedHapticRequest_;
  std::queue<HapticRequest> hapticQueue_;
  std::mutex hapticQueueLock_;
  float lastHapticTime_ = 0;
  engine::Subscription eachFrame_;
};

}  // namespace device
