#pragma once

namespace meta {

// What a won level paid and what its rewarded video offers on top.
struct LevelWinCoins {
  int levelNumber = 0;
  int forWin = 0;
  int forRewardedAd = 0;
  bool operator==(const LevelWinCoins&) const = default;
};

// Settles the player's economy when a level is won.
class ILevelWinSettlement {
 public:
  virtual ~ILevelWinSettlement() = default;
  // Gives back the lives the level locked, pays the win coins, keeps them for
  // the lobby to show and counts the win in the progression (a replay moves
  // no real progress). Call once per win.
  virtual LevelWinCoins SettleWin(bool isReplay) = 0;
  // Pays the rewarded video's bonus of that win and keeps win plus bonus for
  // the lobby. Returns the bonus paid.
  virtual int PayRewardedBonus(const LevelWinCoins& win) = 0;
};

}  // namespace meta
