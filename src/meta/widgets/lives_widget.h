#pragma once

#include <memory>
#include <string>

#include "engine/runtime/game_object.h"
#include "engine/runtime/transform.h"
#include "engine/ui/text_label.h"
#include "meta/api/lives_widget.h"
#include "meta/widgets/widget_particle_handler.h"
#include "ui/sembrolith/button.h"

namespace meta::widgets {

class LivesWidget;

// One particle per life; the number counts up by one per arrival.
class LivesWidgetParticleHandler final : public BaseWidgetParticleHandler<LivesWidget> {
 public:
  using BaseWidgetParticleHandler::BaseWidgetParticleHandler;

 protected:
  void SetWidgetValue(int value) override;
  [[nodiscard]] std::string GetWidgetCurrentTextValue() const override;
  [[nodiscard]] int GetParticleAmountFrom(int rewardAmount) const override { return rewardAmount; }
};

// A countdown as mm:ss, or h:mm:ss from an hour up.
[[nodiscard]] std::string FormatSeconds(int seconds);

// The lives: the number (or the infinite-lives icon), "Full" or the
// countdown to the next life, a refill button, and lives fly-outs.
class LivesWidget final : public engine::ComponentBase<LivesWidget>, public meta::LivesWidget {
 public:
  static constexpr int MaxVisibleLives = 99;
  static constexpr int LivesBeforeCountdownShown = 5;
  static constexpr const char* LivesFullText = "Full";

  LivesWidget() = default;
  LivesWidget(const LivesWidget& other)
      : ComponentBase(other),
        livesCounter(other.livesCounter),
        livesLabel(other.livesLabel),
        heartIcon(other.heartIcon),
        infiniteLivesIcon(other.infiniteLivesIcon),
        flyingParticles(other.flyingParticles),
        refillButtonRoot(other.refillButtonRoot),
        refillButton(other.refillButton) {}

  engine::TextLabel* livesCounter = nullptr;
  engine::TextLabel* livesLabel = nullptr;
  // Where the lives land.
  engine::Transform* heartIcon = nullptr;
  engine::GameObject* infiniteLivesIcon = nullptr;
  BaseFlyingParticles* flyingParticles = nullptr;
  engine::GameObject* refillButtonRoot = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* refillButton = nullptr;
  engine::Event<> RefillButtonClicked;

  void SetLiveNumber(int lives);
  void RefreshLives(bool isInfiniteLivesActive, int currentLives, int secondsUntilNextLive,
                    int secondsUntilInfiniteLivesExpire);
  // The refill button shows at the next refresh when lives are short.
  void SetVisibleAddButton(bool visible) { isVisibleRefillButton_ = visible; }
  engine::Task<> AnimateFlyingRewards(int livesReceived, engine::Vector2 source, float duration);
  [[nodiscard]] std::string CounterText() const { return livesCounter != nullptr ? livesCounter->text() : ""; }

 protected:
  void Awake() override { handler_ = std::make_unique<LivesWidgetParticleHandler>(*this); }
  void Start() override;
  void OnDestroy() override { refill_.Reset(); }
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::unique_ptr<LivesWidgetParticleHandler> handler_;
  bool isVisibleRefillButton_ = false;
  engine::Subscription refill_;
};

}  // namespace meta::widgets
