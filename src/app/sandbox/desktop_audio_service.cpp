/*
 * Answers each gameplay sound call with one of seven generated tones. The tones are made once,
 * when the service is constructed, and live as long as it does. Several calls share a tone, so
 * placing an order, the unlocks and the shuffle sound alike. Each call goes through Play, which
 * gets a chunk from the clip for the loop's audio system and queues it there.
 */
#include "app/sandbox/desktop_audio_service.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"

namespace sandbox {
namespace {

// Built into the samples when a tone is generated, whereas kGain is handed over at each play;
// changing either one affects all the tones.
constexpr float kAmplitude = 0.25f;
constexpr float kGain = 0.8f;

std::shared_ptr<engine::AudioClip> Tone(const char* name, float hertz, double seconds) {
  return engine::AudioClip::Tone(name, hertz, seconds, kAmplitude);
}

}  // namespace

// The member initialisers do the generating, so constructing this struct is all the set-up there
// is.
struct DesktopAudioService::Tones {
  std::shared_ptr<engine::AudioClip> select = Tone("Select", 660, 0.06);
  std::shared_ptr<engine::AudioClip> deselect = Tone("Deselect", 440, 0.06);
  std::shared_ptr<engine::AudioClip> pour = Tone("Pour", 330, 0.25);
  std::shared_ptr<engine::AudioClip> regularCompleted = Tone("RegularCompleted", 880, 0.3);
  std::shared_ptr<engine::AudioClip> bigCompleted = Tone("BigCompleted", 1175, 0.5);
  std::shared_ptr<engine::AudioClip> effect = Tone("Effect", 740, 0.12);
  std::shared_ptr<engine::AudioClip> button = Tone("Button", 520, 0.04);
};

DesktopAudioService::DesktopAudioService(engine::PlayerLoop& loop)
    : audio_(loop.Service<engine::AudioSystem>()), tones_(std::make_unique<Tones>()) {}

// Defaulted here and not in the header, because deleting the unique_ptr needs the full definition
// of Tones.
DesktopAudioService::~DesktopAudioService() = default;

void DesktopAudioService::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  // A clip that gives no chunk is passed over silently.
  if (auto chunk = clip->ChunkFor(audio_, 1.0f)) audio_.Play(std::move(chunk), false, kGain);
}

void DesktopAudioService::PlayBottleSelect() { Play(tones_->select); }
void DesktopAudioService::PlayBottleDeselect() { Play(tones_->deselect); }
void DesktopAudioService::PlayBottlePour() { Play(tones_->pour); }
void DesktopAudioService::PlayBottleBigCompleted() { Play(tones_->bigCompleted); }
void DesktopAudioService::PlayBottleRegularCompleted() { Play(tones_->regularCompleted); }
void DesktopAudioService::PlayOrderPlace() { Play(tones_->effect); }
void DesktopAudioService::PlayBottleFlyToOrder() { Play(tones_->effect); }
void DesktopAudioService::PlayOrderComplete() { Play(tones_->regularCompleted); }
void DesktopAudioService::PlayBottleUnlockBushes() { Play(tones_->effect); }
void DesktopAudioService::PlayBottleUnlockCurtain() { Play(tones_->effect); }
void DesktopAudioService::PlayBottleAd() { Play(tones_->effect); }
void DesktopAudioService::PlayPowerUpPerformShuffle() { Play(tones_->effect); }
void DesktopAudioService::PlayForwardButtonPressed() { Play(tones_->button); }
void DesktopAudioService::PlayBackButtonPressed() { Play(tones_->button); }

}  // namespace sandbox
