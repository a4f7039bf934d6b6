/*
 * Gives tests a lobby whose post-level sequences run on real chest, coin and reward services, with
 * scripted surroundings. A test usually writes the last-seen record, lets the lobby play, steps
 * frames until a condition holds, and then reads the stock, the record or the reports. Both
 * sequences are built over one stored record, so what one of them saves is there for the other.
 * `MakeSequences` can be called again to stand for a new visit, while the stored data stays.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/persistent_data_source.h"
#include "lobby_fixture.h"
#include "meta/api/rewards_constants.h"
#include "meta/chest/level_chest_screen_presenter.h"
#include "meta/lobby/level_progress_menu_sequence.h"
#include "meta/lobby/level_win_coins_menu_sequence.h"
#include "meta/rewards/glimo_rewards_service.h"

namespace meta::testing {

// The lobby as a level's end leaves it: milestone chests at 5, 10 and 20
// and every 15 levels after, the last-seen record in its file, and the
// lobby's two post-level sequences.
class AfterLevelTest : public LobbyTest {
 protected:
  static GlimoRewardConfig Reward(const std::string& type, int quantity) {
    GlimoRewardConfig reward;
    reward.rewardType = type;
    reward.quantity = quantity;
    return reward;
  }
  // A chest is itself a reward, of quantity 1, with the actual rewards nested in its content.
  static GlimoRewardConfig Chest(std::vector<GlimoRewardConfig> content) {
    GlimoRewardConfig chest = Reward(RewardsConstants::Chest, 1);
    chest.content = std::move(content);
    return chest;
  }
  static app::LevelChestsConfig Milestones() {
    app::LevelChestsConfig config;
    config.enable = true;
    // One entry serves levels 5, 10 and 20 alike, with 100 coins and a shuffle; the chests after
    // those hold 50 coins only.
    config.chests = {
        {{5, 10, 20}, Chest({Reward(RewardsConstants::Coins, 100), Reward(RewardsConstants::Shuffle, 1)})}};
    config.chestForAllNextLevels = {15, Chest({Reward(RewardsConstants::Coins, 50)})};
    return config;
  }

  // The configuration is saved first, so the chest service is created with the milestones already
  // in its source.
  AfterLevelTest() {
    (void)chestsConfig->Save(Milestones());
    MakeSequences();
  }

  // The sequences as a new visit of the lobby makes them.
  void MakeSequences() {
    chests = std::make_unique<services::LevelChestService>(chestsConfig, app::LevelChestsConfig{});
    chestWidget = std::make_unique<widgets::LevelChestWidgetPresenter>(*chests);
    chestScreen = std::make_unique<LevelChestScreenPresenter>(chestScreens, camera, audio, haptics);
    progress = std::make_shared<LevelProgressMenuSequence>(
        LastSeenProgressStore(lastSeen), sequencesConfig,
        LevelProgressServices{progression, transition, *chestWidget, *chests, *chestScreen, rewards, coins, reports});
    winCoins = std::make_shared<LevelWinCoinsMenuSequence>(LastSeenProgressStore(lastSeen), sequencesConfig, coins,
                                                           transition);
    Build({progress, winCoins});
  }
  // Sets the record the sequences compare against; call it before the lobby plays them.
  void Seen(int level, int coinsFromLastWin) { (void)lastSeen->Save(app::LastSeenProgress{level, coinsFromLastWin}); }
  // Loads from the source again, so it shows what was saved and not what a sequence holds in
  // memory.
  [[nodiscard]] app::LastSeenProgress Record() const { return lastSeen->Load().Result.value(); }
  [[nodiscard]] int Stock(PowerUpType type) const {
    return session->inventory->GetItemCount(UserConstants::PowerUps::ItemId(type));
  }
  [[nodiscard]] LevelChestScreen* ChestScreen() const { return chestScreen->Screen(); }
  // The start taps the lobby passed on.
  [[nodiscard]] int StartsTaken() const { return starts; }
  // Call once per test: every call adds a subscription, and with two of them one tap would count
  // as 2.
  void CountStarts() {
    watched.push_back(lobby->ClickedStart.Subscribe([this] { ++starts; }));
  }
  // Steps the show until the collect button is up; null when no show came.
  LevelChestScreen* AwaitCollect() {
    StepUntil([this] {
      LevelChestScreen* screen = ChestScreen();
      // An active button isn't enough; the screen's own animation has to be finished as well.
      return screen != nullptr && screen->collectButton->gameObject().activeSelf() && !screen->IsAnimating();
    });
    // The button's entrance.
    loop.StepFrames(30, 1.0 / 60);
    return ChestScreen();
  }
  // Steps until `done`, within `seconds`.
  bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
    loop.StepUntil(done, static_cast<int>(seconds * 60), 1.0 / 60);
    return done();
  }
  // Picks the reward lines out of all reports, in the order they were sent.
  [[nodiscard]] std::vector<std::string> Rewards() const {
    std::vector<std::string> found;
    for (const std::string& call : reports.calls)
      if (call.starts_with("Reward ")) found.push_back(call);
    return found;
  }

  std::shared_ptr<Calmorren::Data::InMemoryDataSource<app::LevelChestsConfig>> chestsConfig =
      std::make_shared<Calmorren::Data::InMemoryDataSource<app::LevelChestsConfig>>();
  std::shared_ptr<Calmorren::Data::PersistentDataSource<app::LastSeenProgress>> lastSeen =
      std::make_shared<Calmorren::Data::PersistentDataSource<app::LastSeenProgress>>("App/LastSeenProgress.json",
                                                                                     app::LastSeenProgress{});
  app::MenuSequencesConfig sequencesConfig{{2, 1, 3, 4}};
  FinishedTransition transition;
  // The fixture owns `coins` as a plain object, so this shared pointer gets a deleter that does
  // nothing; the default one would delete a member.
  GlimoRewardsService rewards{std::shared_ptr<IUserCoinsService>(&coins, [](IUserCoinsService*) {}), session->inventory,
                              session->lives, nullptr};
  std::shared_ptr<flow::AssetSource<LevelChestScreen>> chestScreens =
      std::make_shared<flow::AssetSource<LevelChestScreen>>(
          flow::AssetSource<LevelChestScreen>::FromKey(std::string(kLevelChestScreenPrefab)));
  // Declared in the order they depend on each other. Destruction runs backwards, so the widget
  // goes before the chest service it was made from.
  std::unique_ptr<services::LevelChestService> chests;
  std::unique_ptr<widgets::LevelChestWidgetPresenter> chestWidget;
  std::unique_ptr<LevelChestScreenPresenter> chestScreen;
  std::shared_ptr<LevelProgressMenuSequence> progress;
  std::shared_ptr<LevelWinCoinsMenuSequence> winCoins;
  int starts = 0;
};

}  // namespace meta::testing
