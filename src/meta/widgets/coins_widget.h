#pragma once

#include <memory>
#include <string>

#include "engine/runtime/transform.h"
#include "engine/ui/text_label.h"
#include "meta/api/coins_widget.h"
#include "meta/widgets/widget_particle_handler.h"
#include "ui/sembrolith/button.h"

namespace meta::widgets {

class CoinsWidget;

// At most 10 coin particles per fly-out; the label counts in proportion.
class CoinsWidgetParticleHandler final : public BaseWidgetParticleHandler<CoinsWidget> {
 public:
  static constexpr int kMaxParticles = 10;
  using BaseWidgetParticleHandler::BaseWidgetParticleHandler;
  [[nodiscard]] static int CalculateParticleAmountFrom(int rewardAmount) {
    return std::min(rewardAmount, kMaxParticles);
  }

 protected:
  void SetWidgetValue(int value) override;
  [[nodiscard]] std::string GetWidgetCurrentTextValue() const override;
  [[nodiscard]] int GetParticleAmountFrom(int rewardAmount) const override {
    return CalculateParticleAmountFrom(rewardAmount);
  }
  void UpdateLabel(int attractedCount, int valueBeforeFlyout, int valueAfterFlyout, int totalParticles) override;
};

// The balance with its buy button, and the coin fly-outs into it.
class CoinsWidget final : public engine::ComponentBase<CoinsWidget>, public meta::CoinsWidget {
 public:
  static constexpr int MaxVisibleCoins = 99999;
  static constexpr const char* MaxCoinsText = "99.9k+";

  CoinsWidget() = default;
  CoinsWidget(const CoinsWidget& other)
      : ComponentBase(other),
        purchaseCoinsButton(other.purchaseCoinsButton),
        coinsCountLabel(other.coinsCountLabel),
        coinsCountFontSize(other.coinsCountFontSize),
        coinIcon(other.coinIcon),
        burstParticles(other.burstParticles),
        trailParticles(other.trailParticles) {}

  CalMorren::Sembrolith::UI::Components::Button* purchaseCoinsButton = nullptr;
  engine::TextLabel* coinsCountLabel = nullptr;
  // The balance's size while it fits its rect; a longer one shrinks to stay
  // clear of the buy button (0: never resized).
  float coinsCountFontSize = 0;
  // Where the coins land.
  engine::Transform* coinIcon = nullptr;
  BaseFlyingParticles* burstParticles = nullptr;
  BaseFlyingParticles* trailParticles = nullptr;
  // Raised with each particle the trail emits.
  engine::Event<const engine::Particle&> TrailParticleBorn;

  void SetCoins(int currentCoins) override;
  engine::Task<> AnimateFlyingCoins(int coinsReceived, engine::Vector2 source, float duration, bool isTrail) override;
  [[nodiscard]] std::string LabelText() const { return coinsCountLabel != nullptr ? coinsCountLabel->text() : ""; }

 protected:
  void Awake() override { handler_ = std::make_unique<CoinsWidgetParticleHandler>(*this); }
  void Start() override;
  void OnDestroy() override { subscriptions_.clear(); }
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void FitCountLabel();

  std::unique_ptr<CoinsWidgetParticleHandler> handler_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace meta::widgets
