#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/animation_curve.h"
#include "ui/sembrolith/easing.h"

namespace CalMorren::Sembrolith {

class VisualObject;

// Durations are seconds (shown in milliseconds where they are authored).
struct TransitionSettingsCrossFade {
  enum class Mode { Ease = 0, AnimationCurve = 1 };
  Mode mode = Mode::Ease;
  engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  EaseType easeType = EaseType::Linear;
  float duration = 0.25f;
  bool restartAnimation = false;
};
struct TransitionSettingsOneShot {
  float exitTime = 1;
};
struct TransitionSettingsWait {
  float duration = 0;
};
struct TransitionSettingsUnityEvent {
  std::vector<std::function<void()>> unityEvent;
};

// Settings several entries can share.
template <class Settings>
struct TransitionSettingsAsset {
  Settings settings;
};
using TransitionSettingsAssetCrossFade = TransitionSettingsAsset<TransitionSettingsCrossFade>;
using TransitionSettingsAssetOneShot = TransitionSettingsAsset<TransitionSettingsOneShot>;
using TransitionSettingsAssetWait = TransitionSettingsAsset<TransitionSettingsWait>;

// One authored step of a sequence, naming the state it acts on.
class TransitionData {
 public:
  virtual ~TransitionData() = default;
  [[nodiscard]] virtual const std::string& Id() const = 0;
  // Queues the step on the group of its state, never clearing.
  virtual void Queue(VisualObject& visualObject, bool instant) const = 0;
};

// An entry with its own settings, or those of a shared asset when one is set.
template <class Settings>
class TransitionDataWithSettings : public TransitionData {
 public:
  TransitionDataWithSettings() = default;
  TransitionDataWithSettings(std::string id, Settings settings) : id(std::move(id)), settings(std::move(settings)) {}

  [[nodiscard]] const std::string& Id() const override { return id; }
  [[nodiscard]] const Settings& GetSettings() const { return settingsAsset ? settingsAsset->settings : settings; }

  std::string id;
  std::shared_ptr<const TransitionSettingsAsset<Settings>> settingsAsset;
  Settings settings;
};

class TransitionDataCrossFade final : public TransitionDataWithSettings<TransitionSettingsCrossFade> {
 public:
  using TransitionDataWithSettings::TransitionDataWithSettings;
  void Queue(VisualObject& visualObject, bool instant) const override;
};

class TransitionDataOneShot final : public TransitionDataWithSettings<TransitionSettingsOneShot> {
 public:
  using TransitionDataWithSettings::TransitionDataWithSettings;
  void Queue(VisualObject& visualObject, bool instant) const override;
};

class TransitionDataWait final : public TransitionDataWithSettings<TransitionSettingsWait> {
 public:
  using TransitionDataWithSettings::TransitionDataWithSettings;
  void Queue(VisualObject& visualObject, bool instant) const override;
};

// Runs the bound callbacks when its turn comes.
class TransitionDataUnityEvent final : public TransitionData {
 public:
  TransitionDataUnityEvent() = default;
  TransitionDataUnityEvent(std::string id, TransitionSettingsUnityEvent settings)
      : id(std::move(id)), settings(std::move(settings)) {}

  [[nodiscard]] const std::string& Id() const override { return id; }
  [[nodiscard]] const std::vector<std::function<void()>>& UnityEvent() const { return settings.unityEvent; }
  void Queue(VisualObject& visualObject, bool instant) const override;

  std::string id;
  TransitionSettingsUnityEvent settings;
};

}  // namespace CalMorren::Sembrolith
