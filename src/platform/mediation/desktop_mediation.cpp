#include "platform/mediation/desktop_mediation.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"

namespace platform::mediation {
namespace {

// The scenario shipped with the game; the defaults when it is missing or
// cannot be read.
MaxScenario BuiltInScenario() {
  try {
    const auto asset = engine::Resources::Load<engine::TextAsset>(MaxScenario::kResourceName);
    return asset ? MaxScenario::Parse(asset->text()) : MaxScenario{};
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[MaxStandIn] ") + error.what() + "; the default scenario plays");
    return {};
  }
}

// The launch's --ad-scenario file, or the built-in scenario in place of one
// that cannot be read or asks for what is out of range.
MaxScenario LaunchScenario() {
  const auto path = engine::Application::CommandLineValue("ad-scenario");
  if (!path) return BuiltInScenario();
  try {
    std::ifstream file(*path, std::ios::binary);
    if (!file) throw std::invalid_argument("cannot read the ad scenario " + *path);
    std::ostringstream text;
    text << file.rdbuf();
    return MaxScenario::Parse(text.str());
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[MaxStandIn] ") + error.what() + "; the built-in scenario plays");
    return BuiltInScenario();
  }
}

}  // namespace

DesktopMediation DesktopMediation::ForLaunch(engine::PlayerLoop& loop) {
  auto sdk = std::make_shared<DesktopMaxSdk>(loop, LaunchScenario(), engine::Application::IsHeadless());
  auto screen = std::make_shared<MaxAdScreen>(*sdk);
  return {std::move(sdk), std::move(screen)};
}

}  // namespace platform::mediation
