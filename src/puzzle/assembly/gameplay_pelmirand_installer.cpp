/*
 * Checks the current level's record, then registers its models, controllers and presenters in the
 * level's container. Install gathers the problems found by the shared validator and by each
 * presentation, and throws if there are any, before InstallLevel registers anything. InstallLevel
 * works through the record one mechanic after another, with the presentation hooks called at fixed
 * points in between. The order of these steps is part of the contract, since the hooks and the win
 * controllers build on what was registered before them.
 */
#include "puzzle/assembly/gameplay_pelmirand_installer.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/api/i_gameplay_stats_tracker.h"
#include "app/api/win_trigger.h"
#include "level/api/level_config_validator.h"
#include "level/api/ulvenarde_level.h"
#include "puzzle/assembly/assembly_log.h"
#include "puzzle/assembly/bottles_level_root.h"
#include "puzzle/controllers/bottles_moves_controller.h"
#include "puzzle/controllers/level_win_when_all_completed_big_bottles_controller.h"
#include "puzzle/controllers/level_win_when_all_completed_orders_controller.h"
#include "puzzle/controllers/tasks_group_service.h"
#include "puzzle/model/board.h"
#include "puzzle/model/bottle_orders_model.h"
#include "puzzle/model/model_dictionaries.h"

namespace puzzle {
namespace {

using engine::di::Lifetime;

// The open slots at level start; the others open after a rewarded video.
constexpr std::size_t kOpenOrderSlots = 2;

// Works upwards from index 0 and clamps the amount to the layers present. With three colours, an
// amount of 5 hides all three and -1 hides none; the negative is raised to 0 before the cast,
// which would otherwise turn it into a huge unsigned count.
void HideBottomLayers(BottleModel& bottle, std::int32_t amount) {
  const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(amount, 0)), bottle.Colors().size());
  for (std::size_t i = 0; i < count; ++i) bottle.Colors()[i].IsHidden = true;
}

}  // namespace

GameplayPelmirandInstaller::GameplayPelmirandInstaller(
    std::shared_ptr<level::ILevelProgression> levelProgression,
    std::vector<std::shared_ptr<IGameplayPresentationInstaller>> presentation)
    : levelProgression_(std::move(levelProgression)), presentation_(std::move(presentation)) {}

void GameplayPelmirandInstaller::Install(engine::di::ContainerBuilder& builder) {
  AssemblyLogInfo(fmt::format("Installing Pelmirand: {0}", levelProgression_->LevelNumber()));
  // If there is no current level, or it is of another type, the cast gives null and Install
  // returns normally with nothing registered.
  const auto level = std::dynamic_pointer_cast<level::UlvenardeLevel>(levelProgression_->CurrentLevel());
  if (!level) return;
  const Game::Configs::LevelConfig& config = level->LevelConfig();
  // Findings are collected from all sources before the level is refused, so one error carries the
  // complete list instead of the first problem alone.
  auto problems = level::FindLevelConfigProblems(config);
  for (const auto& presentation : presentation_) {
    auto found = presentation->FindRecordProblems(config);
    problems.insert(problems.end(), found.begin(), found.end());
  }
  if (!problems.empty()) {
    // Logged here and thrown as its own type, which CreateLevelScope catches separately and passes
    // on without logging it a second time.
    const level::InvalidLevelConfigError error(problems);
    AssemblyLogError(error.what());
    throw error;
  }
  // A view that fails to load after the scope is built refuses the level as
  // a failure while building it does.
  builder.DisposeScopeOnAsyncStartFailure([number = levelProgression_->LevelNumber()](const std::exception& error) {
    // The number was copied when the callback was made, because this can run after Install has
    // returned; the message then still names the level being built, even if the progression has
    // moved on.
    AssemblyLogError(fmt::format("Level {0} refused: {1}", number, error.what()));
  });
  InstallLevel(builder, config);
}

// Expects a record that Install has already checked. Empty mechanic lists are fine: their loops
// add nothing and their presentation hooks are skipped.
void GameplayPelmirandInstaller::InstallLevel(engine::di::ContainerBuilder& builder,
                                              const Game::Configs::LevelConfig& config) const {
  // Bottles and board slots.
  auto bottles = std::make_shared<BottleModelDictionary>();
  auto slots = std::make_shared<BottleSlotModelDictionary>();
  // A bottle's position in the record is its key in both dictionaries, so the third entry gets
  // index 2. The EntityIndex values in the mechanic lists below refer to these keys, so reordering
  // the bottles changes what those lists point to.
  for (std::size_t i = 0; i < config.Bottles.size(); ++i) {
    const auto& entry = config.Bottles[i];
    const auto index = static_cast<std::int32_t>(i);
    bottles->Add(
        index, std::make_shared<BottleModel>(index, entry.Capacity, entry.Position, entry.ViewId, entry.StartColorsId));
    slots->emplace(index, std::make_shared<BottleSlotModel>(index, entry.Position));
  }
  builder.RegisterInstance(bottles);
  builder.RegisterInstance(slots);

  // Board services and input.
  builder.Register<BottlesLevelRoot>(Lifetime::Singleton);
  builder.Register<TasksGroupService>(Lifetime::Singleton);
  // The colour map, the bottle presenters and their service.
  for (const auto& presentation : presentation_) presentation->InstallPresentation(builder);
  // The types after the first are the constructor's dependencies, in parameter order; a change to
  // the constructor has to be repeated here. The entry points below follow the same pattern.
  builder.Register<BottlesMovesController, analytics::IGameplayStatsTracker>(Lifetime::Singleton);

  // Need-fill bottles can never be poured from.
  auto needFill = std::make_shared<BottleNeedFillModelDictionary>();
  // Registered while still empty. The container holds the same shared object, so the entries added
  // below are visible through it; packets, frozen and ad-locked bottles are handled in the same
  // way.
  builder.RegisterInstance(needFill);
  for (const auto& entry : config.BottlesNeedFill) {
    needFill->Add(entry.EntityIndex, std::make_shared<BottleNeedFillModel>(entry.EntityIndex));
    // Relies on EntityIndex naming a bottle added above, as the result of the lookup is used
    // directly. Only popping is blocked here, so this step does not stop the bottle from receiving
    // pours.
    bottles->TryGetValue(entry.EntityIndex)->BlockerForPop().BlockBy("NEED_FILL");
  }

  // Hidden layers have no model of their own. They are flags on the bottle's colours, so nothing
  // is registered for them.
  for (const auto& entry : config.BottlesHiddenColors)
    HideBottomLayers(*bottles->TryGetValue(entry.EntityIndex), entry.Amount);

  // Packets.
  auto packets = std::make_shared<BottlePacketModelDictionary>();
  // Registered even when the record has no packets, because Board below takes the dictionary in
  // every case; only the presentation hook depends on there being entries.
  builder.RegisterInstance(packets);
  for (const auto& entry : config.BottlesPacket)
    packets->Add(entry.EntityIndex, std::make_shared<BottlePacketModel>(entry.EntityIndex, entry.AmountToUnlock));
  if (!config.BottlesPacket.empty())
    for (const auto& presentation : presentation_) presentation->InstallPackets(builder);

  // Frozen bottles.
  auto frozen = std::make_shared<BottleFrozenModelDictionary>();
  builder.RegisterInstance(frozen);
  for (const auto& entry : config.BottlesFrozen)
    frozen->Add(entry.EntityIndex,
                std::make_shared<BottleFrozenModel>(entry.EntityIndex, entry.ColorId, entry.AmountToUnlock));
  if (!config.BottlesFrozen.empty())
    for (const auto& presentation : presentation_) presentation->InstallFrozen(builder);

  // Colour orders: the orders controller and the order presenters, then the
  // win controller.
  if (!config.Orders.ColorOrders.empty()) {
    // The orders model and all its slots hold this one source rather than a copy of the colour
    // orders each. Slots 0 and 1 start open, as their index is below kOpenOrderSlots, and any
    // others start closed.
    auto source = std::make_shared<BottleOrdersSourceModel>(config.Orders.ColorOrders);
    BottleOrdersModel::Slots orderSlots;
    for (std::size_t i = 0; i < orderSlots.size(); ++i)
      orderSlots[i] = std::make_shared<BottleOrderSlotModel>(static_cast<std::int32_t>(i), source, i < kOpenOrderSlots);
    builder.RegisterInstance(std::make_shared<BottleOrdersModel>(source, orderSlots));
    for (const auto& presentation : presentation_) presentation->InstallOrders(builder);
    builder
        .RegisterEntryPoint<LevelWinWhenAllCompletedOrdersController, BottleOrdersModel, app::WinTrigger,
                            TasksGroupService, level::ILevelProgression, analytics::IGameplayStatsTracker>()
        .AsSelf();
  }

  // Independent of the colour orders above: a record that has both orders and need-fill bottles
  // gets both win controllers.
  if (!config.BottlesNeedFill.empty()) {
    builder.RegisterInstance(std::make_shared<BottleNeedFillConfigs>(config.BottlesNeedFill));
    builder
        .RegisterEntryPoint<LevelWinWhenAllCompletedBigBottlesController, BottleNeedFillConfigs, BottleModelDictionary,
                            app::WinTrigger, TasksGroupService, level::ILevelProgression,
                            analytics::IGameplayStatsTracker>()
        .AsSelf();
  }

  // Ad-locked bottles.
  auto ads = std::make_shared<BottleAdsModelDictionary>();
  builder.RegisterInstance(ads);
  for (const auto& entry : config.BottlesAds)
    ads->Add(entry.EntityIndex, std::make_shared<BottleAdsModel>(entry.EntityIndex));
  if (!config.BottlesAds.empty())
    for (const auto& presentation : presentation_) presentation->InstallAds(builder);

  // The bottles with their mechanics, for the services that ask about both.
  builder.RegisterInstance(std::make_shared<Board>(bottles, needFill, packets, frozen, ads));

  // The power-ups (models, inventory and extra-flask controllers, their
  // presenters, undo, shuffle), then the first-level tutorial, last.
  for (const auto& presentation : presentation_) presentation->InstallPowerUps(builder);
  // A separate loop, so that with several presentations all power-ups are installed before the
  // first tutorial.
  for (const auto& presentation : presentation_) presentation->InstallTutorial(builder);
}

}  // namespace puzzle
