/*
 * Replaces the audio service in tests and turns each call into a string in one list, so a test can
 * check which sounds were asked for, in what order and how often.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "meta/api/audio_service.h"

namespace puzzle::testing {

// Every sound played, in order, by its method's name without "Play".
class RecordingAudio final : public meta::AudioService {
 public:
  void PlayBottleSelect() override { played.push_back("BottleSelect"); }
  void PlayBottleDeselect() override { played.push_back("BottleDeselect"); }
  void PlayBottlePour() override { played.push_back("BottlePour"); }
  void PlayBottleBigCompleted() override { played.push_back("BottleBigCompleted"); }
  void PlayBottleRegularCompleted() override { played.push_back("BottleRegularCompleted"); }
  void PlayOrderPlace() override { played.push_back("OrderPlace"); }
  void PlayBottleFlyToOrder() override { played.push_back("BottleFlyToOrder"); }
  void PlayOrderComplete() override { played.push_back("OrderComplete"); }
  void PlayBottleUnlockBushes() override { played.push_back("BottleUnlockBushes"); }
  void PlayBottleUnlockCurtain() override { played.push_back("BottleUnlockCurtain"); }
  void PlayBottleAd() override { played.push_back("BottleAd"); }
  void PlayPowerUpPerformShuffle() override { played.push_back("PowerUpPerformShuffle"); }
  void PlayForwardButtonPressed() override { played.push_back("ForwardButtonPressed"); }
  void PlayBackButtonPressed() override { played.push_back("BackButtonPressed"); }
  void PlayLevelWinBanner() override { played.push_back("LevelWinBanner"); }
  void PlayLevelWin() override { played.push_back("LevelWin"); }
  // Keeps its full name, having no "Play" to drop, and shares the list so its place among the
  // sounds can be checked.
  void StopMusic() override { played.push_back("StopMusic"); }

  // Matches the whole name, case included: after two pours "BottlePour" gives 2, while
  // "PlayBottlePour" gives 0.
  [[nodiscard]] long Count(const std::string& name) const { return std::count(played.begin(), played.end(), name); }

  // Grows over the life of the object; clear it to count from a later point.
  std::vector<std::string> played;
};

}  // namespace puzzle::testing
