#include "app/sandbox/built_in_levels.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/runtime/application.h"
#include "level/level_asset.h"

namespace sandbox {

BuiltInLevels::BuiltInLevels(std::filesystem::path folder) : folder_(std::move(folder)) {
  while (std::filesystem::is_regular_file(PathOf(count_ + 1))) ++count_;
}

std::filesystem::path BuiltInLevels::DefaultFolder() { return engine::Application::AssetsPath() / "Levels"; }

std::filesystem::path BuiltInLevels::PathOf(int number) const {
  return folder_ / ("Level_" + std::to_string(number) + ".asset");
}

Game::Configs::LevelConfig BuiltInLevels::Load(int number) const {
  const auto path = PathOf(number);
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read level file " + path.string());
  std::stringstream text;
  text << file.rdbuf();
  try {
    return level::LevelAsset::Parse(text.str()).Data;
  } catch (const std::exception& error) {
    throw std::runtime_error("level file " + path.string() + ": " + error.what());
  }
}

}  // namespace sandbox
