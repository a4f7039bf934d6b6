#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "device/sound/sound_manager.h"
#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/selectable.h"

namespace Calmorren::Sound {

// Plays, pauses or stops one of its effects when called, or when its object
// is enabled, disabled, pressed, released or clicked; picks the effects in
// random or sequential order. The manager is handed in by whoever builds
// the object.
class BaseSoundEffectPlayer : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerClickHandler,
                              public engine::IPointerUpHandler {
 public:
  using Data = SoundEffectData;
  enum class Order : int { Random = 0, Sequential = 1 };
  enum Occurrence : int { None = 0, Enable = 1, Disable = 2, Down = 4, Release = 8, Click = 16 };

  void Play();
  void Pause();
  void Stop();
  void ResetIndex();
  [[nodiscard]] bool HasStaticIndex() const { return !staticId.empty(); }

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  [[nodiscard]] virtual const std::vector<std::shared_ptr<SoundEffect>>& SoundEffects() = 0;

  void set_soundManager(SoundManager* manager) { soundManager_ = engine::ObjectRef<SoundManager>(manager); }
  [[nodiscard]] int currentIndex() const { return currentIndex_; }
  // The shared positions of players with a static id.
  static std::map<std::string, int>& staticIndices();

  Order playOrder = Order::Random;
  int playOn = None;
  int pauseOn = None;
  int stopOn = None;
  bool loop = false;
  std::string staticId;
  float fadeInDuration = 0;
  float fadeOutDuration = 0;

 protected:
  BaseSoundEffectPlayer() = default;
  BaseSoundEffectPlayer(const BaseSoundEffectPlayer& other);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void React(Occurrence occurrence);
  [[nodiscard]] int NextIndex();
  SoundManager* Manager();
  // The effect last picked, or null before the first play.
  const SoundEffect* CurrentEffect();

  int currentIndex_ = -1;
  engine::ObjectRef<engine::Selectable> selectable_;
  engine::ObjectRef<SoundManager> soundManager_;
  bool isQuitting_ = false;
  engine::Subscription quitting_;
};

}  // namespace Calmorren::Sound
