/*
 * Follows power-up configuration from config entries to bound buttons. CreatePowerUpModels turns
 * the entries into an ordered set of models, and the presenter service, started from a container
 * scope, pairs those models with the bar's buttons by position. The factory tests look at the
 * models directly; the service tests build a scope, step one frame, and then read the presenters
 * and button badges. Captured logs show whether a faulty configuration was reported.
 */
#include <gtest/gtest.h>

#include "engine/di/container_builder.h"
#include "engine/di/lifetime_scope.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "puzzle/doubles/fake_level_progression.h"
#include "puzzle/powerups/power_up_doubles.h"
#include "puzzle/powerups/power_up_models_factory.h"
#include "puzzle/powerups/power_up_presenter.h"
#include "puzzle/powerups/power_up_presenter_service.h"

namespace puzzle {
namespace {

using meta::PowerUpType;

// Only the type and amount vary between tests; the other fields are the same for every entry.
app::PowerUpConfig Entry(PowerUpType type, int amount = 1) { return {type, false, amount, 10, 1}; }

TEST(PowerUpModelsFactoryTest, KeepsTheConfigurationOrder) {
  // Capture has to begin before the factory runs, or errors logged while the models are created
  // would be missed.
  engine::LogCapture log;
  const auto models =
      CreatePowerUpModels({{Entry(PowerUpType::ExtraFlasks), Entry(PowerUpType::Undo), Entry(PowerUpType::Shuffle)}});
  std::vector<PowerUpType> order;
  for (const auto& model : models->Ordered()) order.push_back(model->PowerUpType());
  EXPECT_EQ(order, (std::vector{PowerUpType::ExtraFlasks, PowerUpType::Undo, PowerUpType::Shuffle}));
  for (const auto& model : models->Ordered()) EXPECT_FALSE(model->Blocker().IsBlocked());
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

// Two Shuffle entries with amounts 3 and 9 leave one model with amount 3. The three expected
// errors match one repeated type and two missing ones.
TEST(PowerUpModelsFactoryTest, MissingAndRepeatedTypesAreMendedAndLogged) {
  engine::LogCapture log;
  const auto models = CreatePowerUpModels({{Entry(PowerUpType::Shuffle, 3), Entry(PowerUpType::Shuffle, 9)}});
  ASSERT_EQ(models->Count(), 3u);
  EXPECT_EQ(models->Require(PowerUpType::Shuffle)->Amount(), 3) << "the first entry wins";
  EXPECT_FALSE(models->Require(PowerUpType::Shuffle)->Blocker().IsBlocked());
  // A missing type still gets a model, so Require can return one, but its blocker holds
  // NOT_CONFIGURED and TryActive refuses.
  for (const auto type : {PowerUpType::Undo, PowerUpType::ExtraFlasks}) {
    const auto model = models->Require(type);
    EXPECT_TRUE(model->Blocker().Contains(PowerUpModel::NOT_CONFIGURED));
    EXPECT_FALSE(model->TryActive());
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 3u);
  EXPECT_EQ(models->Ordered().front()->PowerUpType(), PowerUpType::Shuffle);
}

// The bar binds the n-th model to the n-th button, as far as there are
// buttons.
class PowerUpPresenterServiceTest : public ::testing::Test {
 protected:
  // Registers what the presenter and the service ask for, then returns the built scope. The bar
  // and models are kept as members so a test can inspect the same objects the service works on.
  // The caller must hold the scope for as long as the binding should last.
  std::shared_ptr<engine::di::LifetimeScope> Build(std::size_t buttons, const app::PowerUpsConfig& config) {
    bar = std::make_shared<testing::FakeBottomBar>(buttons);
    models = CreatePowerUpModels(config);
    engine::di::ContainerBuilder builder;
    auto progression = std::make_shared<testing::FakeLevelProgression>();
    progression->SetLevelNumber(1);
    builder.RegisterInstance<level::ILevelProgression>(progression);
    auto inventory = std::make_shared<Calmorren::Inventory::Inventory>(
        "main_inventory", std::make_shared<testing::MemoryInventoryStorage>());
    builder.RegisterInstance<meta::IUserCoinsService>(std::make_shared<testing::InventoryCoins>(inventory));
    builder.RegisterInstance(std::make_shared<app::GlimoShopTrigger>());
    builder.RegisterInstance<analytics::IAnalyticsService>(std::make_shared<testing::RecordingAnalytics>());
    builder.RegisterInstance<meta::AudioService>(std::make_shared<testing::RecordingAudio>());
    builder.RegisterInstance<level::BottomBarGameplayScreenPresenter>(bar);
    builder.RegisterInstance(models);
    // The service fills this shared dictionary, which is how the tests see the presenters it made.
    builder.RegisterInstance(presenters);
    // Transient gives a new presenter on each resolve, so every button can have its own; the type
    // list names the constructor dependencies to resolve.
    builder.Register<PowerUpPresenter, level::ILevelProgression, meta::IUserCoinsService, app::GlimoShopTrigger,
                     analytics::IAnalyticsService, meta::AudioService>(engine::di::Lifetime::Transient);
    builder.RegisterEntryPoint<PowerUpPresenterService, engine::di::IObjectResolver,
                               level::BottomBarGameplayScreenPresenter, PowerUpModelDictionary,
                               PowerUpPresenterDictionary>();
    return builder.Build("Level Scope 1");
  }

  // Members are destroyed in reverse order, so the loop and the log capture outlive the bar,
  // models and presenters.
  engine::PlayerLoop loop;
  engine::LogCapture log;
  std::shared_ptr<testing::FakeBottomBar> bar;
  std::shared_ptr<PowerUpModelDictionary> models;
  std::shared_ptr<PowerUpPresenterDictionary> presenters = std::make_shared<PowerUpPresenterDictionary>();
};

TEST_F(PowerUpPresenterServiceTest, BindsEachModelToTheButtonOfItsPosition) {
  const auto scope =
      Build(3, {{Entry(PowerUpType::Undo, 1), Entry(PowerUpType::Shuffle, 2), Entry(PowerUpType::ExtraFlasks, 3)}});
  // The tests step one frame after Build and only then read the presenters and badges.
  loop.StepFrame(0.016);
  ASSERT_EQ(presenters->Count(), 3u);
  // The amounts 1, 2 and 3 differ so that each badge tells which model reached that button.
  EXPECT_EQ(bar->View(0).badge, "amount 1");
  EXPECT_EQ(bar->View(1).badge, "amount 2");
  EXPECT_EQ(bar->View(2).badge, "amount 3");
  EXPECT_EQ(presenters->TryGetValue(PowerUpType::Shuffle)->Model(), models->Require(PowerUpType::Shuffle));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
  scope->Dispose();
}

// With 2 buttons and 3 models, Undo and Shuffle are bound and the last in order, ExtraFlasks, gets
// no presenter. The mismatch is logged and the existing buttons still work.
TEST_F(PowerUpPresenterServiceTest, MoreModelsThanButtonsBindsOnlyTheButtonsThatExist) {
  const auto scope =
      Build(2, {{Entry(PowerUpType::Undo, 1), Entry(PowerUpType::Shuffle, 2), Entry(PowerUpType::ExtraFlasks, 3)}});
  loop.StepFrame(0.016);
  EXPECT_EQ(presenters->Count(), 2u);
  EXPECT_FALSE(presenters->ContainsKey(PowerUpType::ExtraFlasks));
  EXPECT_EQ(bar->View(1).badge, "amount 2");
  EXPECT_TRUE(log.Contains("2 power-up buttons for 3 power-ups"));
  scope->Dispose();
}

}  // namespace
}  // namespace puzzle
