#pragma once

#include <charconv>
#include <string>

#include "engine/async/task.h"
#include "engine/runtime/math.h"
#include "engine/runtime/object_ref.h"
#include "meta/widgets/flying_particles.h"

namespace meta::widgets {

// Drives one fly-out into a widget and counts its label up as particles
// land. A label that does not read as a number (a capped "99.9k+" or
// "99+") is left as it is.
template <class TWidget>
class BaseWidgetParticleHandler {
 public:
  explicit BaseWidgetParticleHandler(TWidget& widget) : Widget(widget) {}
  virtual ~BaseWidgetParticleHandler() = default;

  engine::Task<> AnimateFlyingReward(BaseFlyingParticles& flyingParticles, int rewardAmountReceived,
                                     engine::Vector2 source, float duration) {
    const engine::Subscription attracted =
        flyingParticles.ParticleAttracted.Subscribe([this](int count) { OnParticleAttracted(count); });
    flyingParticles.SetSource({source.x, source.y, 0});
    const std::string text = GetWidgetCurrentTextValue();
    int before = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), before);
    changeLabelWhenAttracted_ = error == std::errc() && end == text.data() + text.size();
    valueBeforeFlyout_ = changeLabelWhenAttracted_ ? before : 0;
    valueAfterFlyout_ = valueBeforeFlyout_ + rewardAmountReceived;
    totalParticles_ = GetParticleAmountFrom(rewardAmountReceived);
    // The handler goes with its widget, which may be destroyed mid-flight.
    const engine::ObjectRef<TWidget> alive(&Widget);
    co_await flyingParticles.Play(totalParticles_, duration);
    if (alive && changeLabelWhenAttracted_) SetWidgetValue(valueAfterFlyout_);
  }

 protected:
  virtual void SetWidgetValue(int value) = 0;
  [[nodiscard]] virtual std::string GetWidgetCurrentTextValue() const = 0;
  [[nodiscard]] virtual int GetParticleAmountFrom(int rewardAmount) const = 0;
  virtual void UpdateLabel(int attractedCount, int valueBeforeFlyout, int /*valueAfterFlyout*/,
                           int /*totalParticles*/) {
    SetWidgetValue(attractedCount + valueBeforeFlyout);
  }

  TWidget& Widget;

 private:
  void OnParticleAttracted(int count) {
    if (changeLabelWhenAttracted_) UpdateLabel(count, valueBeforeFlyout_, valueAfterFlyout_, totalParticles_);
  }

  int valueBeforeFlyout_ = 0;
  int valueAfterFlyout_ = 0;
  bool changeLabelWhenAttracted_ = false;
  int totalParticles_ = 0;
};

}  // namespace meta::widgets
