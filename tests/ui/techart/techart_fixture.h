#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/render/render_system.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_test_objects.h"
#include "ui/techart/kvr_screen.h"
#include "ui/techart/screen_manager.h"
#include "ui/techart/tech_art_proxy.h"

namespace CalMorren::TechArt::testing {

// An ad manager showing the banner kind a test sets.
class BannerOnlyAdManager final : public ads::IAdManager {
 public:
  ads::BannerType banner = ads::BannerType::Banner;
  ads::AdShowResult ShowRewardedVideo(const ads::RewardedVideoPlacement&) override {
    return {false, engine::Task<bool>::FromResult(false)};
  }
  [[nodiscard]] ads::BannerType GetBannerType() const override { return banner; }
};

// Overrides the tests set and a remote update they raise.
class FakeTechArtProxy final : public ITechArtProxy {
 public:
  DpiOverridesConfig overrides;
  engine::Event<> updated;
  // Counts successful reads only, because GetDpiOverrides throws before it reaches the increment.
  int reads = 0;
  bool initialized = true;
  // Not owned; the test that sets it keeps the ad manager alive while components use it.
  ads::IAdManager* adManager = nullptr;

  [[nodiscard]] Calmorren::Analytics::IAnalytics* Analytics() const override { return nullptr; }
  [[nodiscard]] ads::IAdManager* AdManager() const override { return adManager; }
  [[nodiscard]] engine::Subscription SubscribeRemoteConfigUpdated(std::function<void()> handler) override {
    return updated.Subscribe(std::move(handler));
  }
  [[nodiscard]] DpiOverridesConfig GetDpiOverrides() override {
    if (!initialized) throw std::logic_error("remote configuration not initialised");
    ++reads;
    return overrides;
  }
};

// A loop with a posed screen and a root canvas.
class TechArtFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  TechArtFixture() {
    loop_.Service<engine::World>();
    Pose(1080, 1920, 420);
  }

  // Size goes to the render system, density and model to the screen. The model is written on each
  // call, so posing again without one clears the earlier name. Orientation and safe area are left
  // to the test.
  void Pose(int width, int height, float dpi, const char* model = "") {
    loop_.Service<engine::RenderSystem>().set_screen_size({static_cast<float>(width), static_cast<float>(height)});
    screen().set_dpi(dpi);
    screen().set_deviceModel(model);
  }

  engine::Screen& screen() { return loop_.Service<engine::Screen>(); }

  // A screen manager on a root canvas, started.
  ScreenManager& MakeManager() {
    engine::RectTransform& root = engine::MakeRect("Canvas");
    root.gameObject().AddComponent<engine::Canvas>();
    canvas_ = &root;
    ScreenManager& manager = root.gameObject().AddComponent<ScreenManager>(kvr_);
    // This frame starts the manager, so its first ScreenChanged has been raised before a caller
    // can subscribe. Each call makes a new canvas, and canvas_ points at the latest.
    loop_.StepFrame(kFrame);
    return manager;
  }

  // Declaration order matters: kvr_ is initialised from screen(), which needs loop_, and from
  // proxy_, so both must come before it.
  engine::PlayerLoop loop_;
  std::shared_ptr<FakeTechArtProxy> proxy_ = std::make_shared<FakeTechArtProxy>();
  KVRScreen kvr_{screen(), proxy_};
  engine::RectTransform* canvas_ = nullptr;
};

}  // namespace CalMorren::TechArt::testing
