#pragma once

// Boards for tests, one text per bottle: "1 2h 2" is colour 1 at the bottom,
// a hidden 2, then a visible 2 on top; a leading "*" marks a need-fill bottle
// and "/6" at the end sets the capacity (default 4). A closed bottle names its
// lock among the layers: "f3:2" frozen until two bottles of colour 3 are
// completed, "p2" a packet until two bottles are, "ad" ad-locked.

#include <sstream>
#include <string>
#include <vector>

#include "level/api/level_config.h"
#include "levels/puzzle.h"

namespace levels::testing {

inline BottleStart ParseBottle(std::string text) {
  BottleStart bottle;
  if (!text.empty() && text.front() == '*') {
    bottle.traits.needFill = true;
    text.erase(0, 1);
  }
  if (const auto slash = text.find('/'); slash != std::string::npos) {
    bottle.traits.capacity = std::stoi(text.substr(slash + 1));
    text.erase(slash);
  }
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    if (word == "ad") {
      bottle.traits.lock = BottleLock::Ads;
      continue;
    }
    if (word.front() == 'f') {
      bottle.traits.lock = BottleLock::Frozen;
      bottle.traits.lockColor = std::stoi(word.substr(1));
      bottle.traits.lockAmount = std::stoi(word.substr(word.find(':') + 1));
      continue;
    }
    if (word.front() == 'p') {
      bottle.traits.lock = BottleLock::Packet;
      bottle.traits.lockAmount = std::stoi(word.substr(1));
      continue;
    }
    const bool hidden = word.back() == 'h';
    if (hidden) word.pop_back();
    bottle.layers.push_back({std::stoi(word), hidden});
  }
  return bottle;
}

inline std::vector<BottleStart> ParseBottles(const std::vector<std::string>& texts) {
  std::vector<BottleStart> bottles;
  for (const auto& text : texts) bottles.push_back(ParseBottle(text));
  return bottles;
}

inline Board MakeTestBoard(const std::vector<std::string>& texts, Goal goal, const std::vector<int>& orders = {}) {
  return MakeBoard(ParseBottles(texts), goal, orders);
}

// An order level's board.
inline Board MakeOrderBoard(const std::vector<std::string>& texts, const std::vector<int>& orders) {
  return MakeTestBoard(texts, Goal::ServeOrders, orders);
}

// The same bottles as a level record, with its colour orders.
inline Game::Configs::LevelConfig MakeTestLevel(const std::vector<std::string>& texts,
                                                const std::vector<int>& orders = {}) {
  Game::Configs::LevelConfig level;
  const auto bottles = ParseBottles(texts);
  for (std::size_t i = 0; i < bottles.size(); ++i) {
    Game::Configs::LevelBottleConfig entry;
    entry.Capacity = bottles[i].traits.capacity;
    entry.StartColorsId.clear();
    int hidden = 0;
    for (const auto& layer : bottles[i].layers) {
      entry.StartColorsId.push_back(layer.colorId);
      if (layer.hidden) ++hidden;
    }
    level.Bottles.push_back(entry);
    if (bottles[i].traits.needFill) level.BottlesNeedFill.push_back({static_cast<int>(i)});
    if (hidden > 0) level.BottlesHiddenColors.push_back({static_cast<int>(i), hidden});
    const auto& traits = bottles[i].traits;
    const int index = static_cast<int>(i);
    if (traits.lock == BottleLock::Frozen) level.BottlesFrozen.push_back({index, traits.lockAmount, traits.lockColor});
    if (traits.lock == BottleLock::Packet) level.BottlesPacket.push_back({index, traits.lockAmount});
    if (traits.lock == BottleLock::Ads) level.BottlesAds.push_back({index});
  }
  level.Orders.ColorOrders.assign(orders.begin(), orders.end());
  return level;
}

}  // namespace levels::testing
