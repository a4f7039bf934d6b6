#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "meta/api/audio_service.h"

namespace meta::testing {

// Every sound asked for, by its operation's name without "Play", and the
// last switches set.
class RecordingAudio final : public meta::AudioService {
 public:
  void PlayBottleSelect() override { Add("BottleSelect"); }
  void PlayBottleDeselect() override { Add("BottleDeselect"); }
  void PlayBottlePour() override { Add("BottlePour"); }
  void PlayBottleBigCompleted() override { Add("BottleBigCompleted"); }
  void PlayBottleRegularCompleted() override { Add("BottleRegularCompleted"); }
  void PlayOrderPlace() override { Add("OrderPlace"); }
  void PlayBottleFlyToOrder() override { Add("BottleFlyToOrder"); }
  void PlayOrderComplete() override { Add("OrderComplete"); }
  void PlayBottleUnlockBushes() override { Add("BottleUnlockBushes"); }
  void PlayBottleUnlockCurtain() override { Add("BottleUnlockCurtain"); }
  void PlayBottleAd() override { Add("BottleAd"); }
  void PlayPowerUpPerformShuffle() override { Add("PowerUpPerformShuffle"); }
  void PlayForwardButtonPressed() override { Add("ForwardButtonPressed"); }
  void PlayBackButtonPressed() override { Add("BackButtonPressed"); }
  void PlayChestOpening() override { Add("ChestOpening"); }
  void PlayCoinCollected() override { Add("CoinCollected"); }
  void PlayCoinFlyout() override { Add("CoinFlyout"); }
  void PlayLobbyMusic() override { Add("LobbyMusic"); }
  void UpdateAudioSettings(bool musicEnabled, bool soundsEnabled) override {
    switches = std::pair{musicEnabled, soundsEnabled};
  }

  [[nodiscard]] long Count(const std::string& name) const { return std::ranges::count(played, name); }

  std::vector<std::string> played;
  // What a player hears of `played`: the sounds asked for while the sound
  // switch last set is on (or none was set yet).
  std::vector<std::string> heard;
  // Music, then sound.
  std::optional<std::pair<bool, bool>> switches;

 private:
  void Add(std::string name) {
    if (!switches || switches->second) heard.push_back(name);
    played.push_back(std::move(name));
  }
};

}  // namespace meta::testing
