/*
 * Turns game haptic events into engine calls through a mutex-guarded queue. Initialize subscribes
 * to the frame event and fills a map from game type to ready request, registering the custom
 * shapes on the way. The trigger methods play nothing themselves but add to the queue, and
 * OnEachFrame takes out at most one request, subject to the cooldown. Both ends check the switch,
 * so switching off drops new requests and holds the queued ones until it is on again.
 */
#include "device/haptics/haptic_service.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/runtime/player_loop.h"

namespace device {
namespace {

using Calmorren::HapticFeedback::HapticType;
using G = GlimoHapticType;

// A game haptic is a standard type, or a custom shape of one step.
struct GlimoHaptic {
  G type;
  std::optional<HapticType> standard;
  HapticShapeConfig step;
};

// Buzz and Ramp fill the config by position and so depend on its field order. The durations left
// at 0 make RegisterHapticShape skip those parts.
constexpr HapticShapeConfig Buzz(int duration, float intensity) { return {duration, intensity, 0, 0, 0, 0}; }
constexpr HapticShapeConfig Ramp(int duration, float from, float to) { return {0, 0, duration, from, to, 0}; }

// Custom shapes are registered in table order.
const std::vector<GlimoHaptic>& GlimoHaptics() {
  // A row without a standard type must carry a usable step, because RegisterCustomShapes builds
  // its shape from that. If a type appeared twice, the later row would win.
  static const std::vector<GlimoHaptic> table{
      {G::ButtonTap, HapticType::ImpactLight, {}},
      {G::LobbyRewardCollected, std::nullopt, Buzz(30, 0.15f)},
      {G::DragNewColumn, HapticType::Selection, {}},
      {G::GlimoLanding, HapticType::ImpactLight, {}},
      {G::GlimoMergeSoft, HapticType::ImpactLight, {}},
      {G::GlimoMergeMedium, HapticType::ImpactMedium, {}},
      {G::CrateBreak, HapticType::ImpactHeavy, {}},
      {G::RopeBreak, HapticType::ImpactHeavy, {}},
      {G::ExpanderCollected, std::nullopt, Ramp(500, 0.0f, 0.5f)},
      {G::GeneratorGenerates, HapticType::Failure, {}},
      {G::BoosterFlyout, HapticType::ImpactMedium, {}},
      {G::BoosterHit, HapticType::ImpactHeavy, {}},
      {G::PickaxeHit, HapticType::ImpactMedium, {}},
      {G::ShuffleStart, std::nullopt, Ramp(500, 0.1f, 0.5f)},
      {G::WildcardJar, std::nullopt, Ramp(220, 0.1f, 0.5f)},
      {G::WildcardHitBlock, std::nullopt, Ramp(500, 0.75f, 0.0f)},
      {G::ChestStartsShaking, std::nullopt, Ramp(1000, 0.1f, 1.0f)},
      {G::ChestBurstOpen, HapticType::ImpactHeavy, {}},
      {G::BottleTap, HapticType::ImpactLight, {}},
      {G::BottleComplete, HapticType::ImpactMedium, {}},
      {G::OrderComplete, std::nullopt, Ramp(1100, 0.5f, 0.3f)},
      {G::MechanicClean, std::nullopt, Ramp(1000, 0.3f, 0.5f)},
      {G::BottleCover, HapticType::ImpactMedium, {}},
  };
  return table;
}

// Falls back to the number when ToString answers "Unknown", so the log still tells which value was
// asked for.
std::string NameOf(G type) {
  const std::string_view name = ToString(type);
  return name == "Unknown" ? std::to_string(static_cast<int>(type)) : std::string(name);
}

float GameTime() { return static_cast<float>(engine::PlayerLoop::Current().time().time()); }

}  // namespace

HapticService::HapticService(std::shared_ptr<foundation::IUnityEventsService> unityEventsService,
                             std::shared_ptr<Calmorren::HapticFeedback::IHapticFeedback> hapticFeedback,
                             Calmorren::Logging::ILoggerFactory& loggerFactory)
    : hapticFeedback_(std::move(hapticFeedback)),
      unityEventsService_(std::move(unityEventsService)),
      log_(loggerFactory.GetLogger<HapticService>({})) {}

void HapticService::Initialize() {
  // The callback captures this, so it must not outlive the service; Dispose resets the
  // subscription.
  eachFrame_ =
      engine::Subscription(unityEventsService_->EachFrame(), std::function<void()>([this] { OnEachFrame(); }));
  RegisterCustomShapes();
}

void HapticService::Dispose() {
  eachFrame_.Reset();
  // From here until the next Initialize, game types miss the map and TriggerGlimoType falls back
  // to ImpactLight.
  cachedHapticRequest_.clear();
}

void HapticService::ChangeHapticState(bool isEnabled) { hapticFeedback_->SetHapticFeedbackEnabled(isEnabled); }

// Within a step the order is fixed as buzz, ramp, pause, and a part whose duration is zero or
// negative is skipped. The steps {30, 0.15, 0, 0, 0, 20} and {0, 0, 100, 0.2, 0.8, 0} give a 30 ms
// buzz, a 20 ms pause, then a 100 ms ramp from 0.2 to 0.8. An empty list still reaches Register.
std::shared_ptr<Calmorren::HapticFeedback::IHapticShape> HapticService::RegisterHapticShape(
    const std::vector<HapticShapeConfig>& steps) {
  auto& builder = hapticFeedback_->BuildNewShape();
  for (const HapticShapeConfig& step : steps) {
    if (step.BuzzDuration > 0) builder.Buzz(step.BuzzDuration, step.BuzzIntensity);
    if (step.RampDuration > 0) builder.Ramp(step.RampDuration, step.RampStartIntensity, step.RampEndIntensity);
    if (step.PauseDuration > 0) builder.Pause(step.PauseDuration);
  }
  return builder.Register();
}

void HapticService::RegisterCustomShapes() {
  // Assigning over existing entries lets Initialize run again and replace the old shapes with
  // newly registered ones.
  for (const GlimoHaptic& haptic : GlimoHaptics())
    cachedHapticRequest_.insert_or_assign(
        haptic.type, haptic.standard ? HapticRequest::FromStandard(*haptic.standard)
                                     : HapticRequest::FromShaped(RegisterHapticShape({haptic.step})));
}

void HapticService::Enqueue(HapticRequest request) {
  // The lock covers the queue alone, not the request map or the cooldown time.
  const std::lock_guard lock(hapticQueueLock_);
  hapticQueue_.push(std::move(request));
}

void HapticService::TriggerStandardType(HapticType hapticType) {
  if (!IsHapticEnabled()) return;
  if (auto* info = log_->Info()) info->Log("[Haptic] Triggering " + std::string(ToString(hapticType)));
  Enqueue(HapticRequest::FromStandard(hapticType));
}

void HapticService::TriggerGlimoType(GlimoHapticType type) {
  if (!IsHapticEnabled()) return;
  if (auto* info = log_->Info()) info->Log("[Haptic] Triggering " + NameOf(type));
  const auto it = cachedHapticRequest_.find(type);
  if (it != cachedHapticRequest_.end()) {
    // Queues a copy of the cached request; a custom shape is shared through its pointer, so one
    // registration serves repeated plays.
    Enqueue(it->second);
    return;
  }
  if (auto* error = log_->Error())
    error->Log("Could not find a cached haptic request shape for " + NameOf(type) + ". Triggering default");
  Enqueue(HapticRequest::FromStandard(HapticType::ImpactLight));
}

void HapticService::TriggerCustomShapes(const std::vector<HapticShapeConfig>& shapesConfigs) {
  if (!IsHapticEnabled()) return;
  // Registers a new shape on each call, even for equal steps, and does so before the request
  // enters the queue.
  Enqueue(HapticRequest::FromShaped(RegisterHapticShape(shapesConfigs)));
}

void HapticService::OnEachFrame() {
  if (!IsHapticEnabled()) return;
  // After a request played at 10.00, frames at 10.02 and 10.04 return here and one at 10.06 may
  // play the next. As lastHapticTime_ starts at 0, nothing plays while the game time is below 0.05
  // either.
  if (GameTime() - lastHapticTime_ < HapticCooldown) return;
  std::optional<HapticRequest> request;
  {
    // The request is moved out under the lock and played after its release, so callers of Enqueue
    // do not wait for the engine.
    const std::lock_guard lock(hapticQueueLock_);
    if (!hapticQueue_.empty()) {
      request = std::move(hapticQueue_.front());
      hapticQueue_.pop();
    }
  }
  if (!request) return;
  // Set only when something is played, so after a quiet spell a new request goes out on the next
  // frame.
  lastHapticTime_ = GameTime();
  if (request->IsCustom)
    hapticFeedback_->TriggerShape(request->CustomShape);
  else
    hapticFeedback_->Trigger(request->StandardType);
}

}  // namespace device
