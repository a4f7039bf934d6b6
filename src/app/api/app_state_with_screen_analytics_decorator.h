#pragma once

#include <memory>
#include <utility>

#include "analytics/api/i_analytics_service.h"
#include "flow/api/app_state.h"

namespace app {

// Reports a screen-shown event each time the wrapped state is entered,
// before the state's own Enter. Layers hold the decorator, so it and the
// plain state are two different states to the machine.
class AppStateWithScreenAnalyticsDecorator final : public flow::AppState {
 public:
  AppStateWithScreenAnalyticsDecorator(std::shared_ptr<flow::AppState> inner, analytics::ScreenType screenType,
                                       analytics::ScreenSourceType sourceType,
                                       std::shared_ptr<analytics::IAnalyticsService> analyticsService)
      : inner(std::move(inner)),
        screenType(screenType),
        sourceType(sourceType),
        analyticsService(std::move(analyticsService)) {}

  [[nodiscard]] const flow::AppState& Inner() const { return *inner; }

  engine::Task<> Load() override { return inner->Load(); }
  engine::Task<> Enter() override {
    analyticsService->SendScreenShown(screenType, sourceType);
    return inner->Enter();
  }
  void Tick(float deltaTime) override { inner->Tick(deltaTime); }
  void Suspend() override { inner->Suspend(); }
  void Resume() override { inner->Resume(); }
  engine::Task<> Exit() override { return inner->Exit(); }
  engine::Task<> Unload() override { return inner->Unload(); }

 private:
  std::shared_ptr<flow::AppState> inner;
  analytics::ScreenType screenType;
  analytics::ScreenSourceType sourceType;
  std::shared_ptr<analytics::IAnalyticsService> analyticsService;
};

}  // namespace app
