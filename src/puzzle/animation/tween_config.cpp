/*
 * Turns the JSON form of a tween into config structs, member by member. ReadVector3TweenConfig
 * builds on ReadTweenConfig, which hands ease names to ReadEase and curve keys to ReadCurve.
 * Absent optional members keep a default, while an unknown ease name or a missing Target throws,
 * so a caller gets a whole config or none.
 */
#include "puzzle/animation/tween_config.h"

#include <stdexcept>
#include <string>

#include "puzzle/view/config_json.h"

namespace puzzle {

engine::tween::Ease ReadEase(const nlohmann::ordered_json& json) {
  const std::string name = config_json::Read<std::string>(json);
  const auto ease = engine::tween::ParseEase(name);
  if (!ease) throw std::invalid_argument("unknown ease \"" + name + "\"");
  return *ease;
}

engine::AnimationCurve ReadCurve(const nlohmann::ordered_json& json) {
  std::vector<engine::Keyframe> keys;
  // A key with fewer than four numbers throws from at(); a fifth number would be ignored.
  for (const auto& key : json)
    keys.push_back({config_json::Read<float>(key.at(0)), config_json::Read<float>(key.at(1)),
                    config_json::Read<float>(key.at(2)), config_json::Read<float>(key.at(3))});
  return engine::AnimationCurve(std::move(keys));
}

TweenConfig ReadTweenConfig(const nlohmann::ordered_json& json) {
  TweenConfig config;
  config.Duration = config_json::Optional<float>(json, "Duration", 0);
  config.Delay = config_json::Optional<float>(json, "Delay", 0);
  if (json.contains("Ease")) config.Ease = ReadEase(json.at("Ease"));
  // The fallback is the value the struct was constructed with, not a literal as for the two times
  // above.
  config.Overshoot = config_json::Optional<float>(json, "Overshoot", config.Overshoot);
  if (json.contains("EaseCurve")) config.EaseCurve = ReadCurve(json.at("EaseCurve"));
  return config;
}

Vector3TweenConfig ReadVector3TweenConfig(const nlohmann::ordered_json& json) {
  Vector3TweenConfig config;
  // Assigns the base part only; Target is left for the next line.
  static_cast<TweenConfig&>(config) = ReadTweenConfig(json);
  config.Target = config_json::ReadVector3(json.at("Target"));
  return config;
}

}  // namespace puzzle
