/*
 * Fills the animation records from JSON. The pour record goes through the Read overloads, which
 * leave a member alone when its key is absent, while the done and shake records ask for both of
 * their members.
 */
#include "puzzle/animation/bottle_animation_configs.h"

#include "puzzle/view/config_json.h"

namespace puzzle {
namespace {

// The overloads are picked by the member's type. A non-const reference does not convert, so a
// member of a new type needs its own overload to compile. Here the current value doubles as the
// fallback.
void Read(const nlohmann::ordered_json& json, const char* key, float& value) {
  value = config_json::Optional<float>(json, key, value);
}
void Read(const nlohmann::ordered_json& json, const char* key, bool& value) {
  if (const auto it = json.find(key); it != json.end()) value = config_json::Read<bool>(*it);
}
void Read(const nlohmann::ordered_json& json, const char* key, engine::tween::Ease& value) {
  if (const auto it = json.find(key); it != json.end()) value = ReadEase(*it);
}
void Read(const nlohmann::ordered_json& json, const char* key, engine::AnimationCurve& value) {
  if (const auto it = json.find(key); it != json.end()) value = ReadCurve(*it);
}

}  // namespace

BottleWaterPourAnimationConfig BottleWaterPourAnimationConfig::FromJson(const nlohmann::ordered_json& json) {
  // Starts from the defaults in the struct: with only "PrepareSpeed" at 120 in the JSON,
  // PrepareMinDuration stays 0.25.
  BottleWaterPourAnimationConfig c;
  Read(json, "PrepareSpeed", c.PrepareSpeed);
  Read(json, "PrepareMinDuration", c.PrepareMinDuration);
  Read(json, "PrepareOffsetY", c.PrepareOffsetY);
  Read(json, "PrepareRotationZEase", c.PrepareRotationZEase);
  Read(json, "PrepareMoveEase", c.PrepareMoveEase);
  Read(json, "FillPauseEditor", c.FillPauseEditor);
  Read(json, "FillDurationDependsCount", c.FillDurationDependsCount);
  Read(json, "FillDurationMin", c.FillDurationMin);
  Read(json, "FillDurationMax", c.FillDurationMax);
  Read(json, "PourStartPauseEditor", c.PourStartPauseEditor);
  Read(json, "PourStartDuration", c.PourStartDuration);
  Read(json, "PourStartTimeOffset", c.PourStartTimeOffset);
  Read(json, "PourEndPauseEditor", c.PourEndPauseEditor);
  Read(json, "PourEndDuration", c.PourEndDuration);
  Read(json, "PourEndTimeOffset", c.PourEndTimeOffset);
  Read(json, "PourOffsetY", c.PourOffsetY);
  Read(json, "PourOffsetEase", c.PourOffsetEase);
  Read(json, "ReturnSpeed", c.ReturnSpeed);
  Read(json, "ReturnMinDuration", c.ReturnMinDuration);
  Read(json, "ReturnRotationZDurationScale", c.ReturnRotationZDurationScale);
  Read(json, "ReturnMoveDurationScale", c.ReturnMoveDurationScale);
  return c;
}

BottleDoneAnimationConfig BottleDoneAnimationConfig::FromJson(const nlohmann::ordered_json& json) {
  // Filled by position, so the order here must follow the declaration.
  return {config_json::Required<float>(json, "Duration"), config_json::Required<float>(json, "SfxDelay")};
}

BottleWaterShakeAnimationConfig BottleWaterShakeAnimationConfig::FromJson(const nlohmann::ordered_json& json) {
  // A missing key makes at() throw, so no half-filled record is returned.
  return {ReadTweenConfig(json.at("InShake")), ReadTweenConfig(json.at("OutShake"))};
}

}  // namespace puzzle
