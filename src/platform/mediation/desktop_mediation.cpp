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

std::optional<std::string> ScenarioText() {
  if (const auto path = engine::Application::CommandLineValue("ad-scenario")) {
    std::ifstream file(*path, std::ios::binary);
    if (!file) throw std::invalid_argument("cannot read the ad scenario " + *path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  const auto asset = engine::Resources::Load<engine::TextAsset>(MaxScenario::kResourceName);
  if (!asset) return std::nullopt;
  return std::string(asset->text());
}

MaxScenario LaunchScenario() {
  try {
    const auto text = ScenarioText();
    return text ? MaxScenario::Parse(*text) : MaxScenario{};
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[MaxStandIn] ") + error.what() + "; the default scenario plays");
    return {};
  }
}

}  // namespace

DesktopMediation DesktopMediation::ForLaunch(engine::PlayerLoop& loop) {
  auto sdk = std::make_shared<DesktopMaxSdk>(loop, LaunchScenario(), engine::Application::IsHeadless());
  auto screen = std::make_shared<MaxAdScreen>(*sdk);
  return {std::move(sdk), std::move(screen)};
}

}  // namespace platform::mediation
