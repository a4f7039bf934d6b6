#pragma once

#include <memory>

#include "device/audio/audio_service.h"
#include "engine/audio/audio_mixer.h"

namespace device::audio {

// The game's sounds synthesised at start-up (no sound files), each peak
// under -12 dBFS: clicks for buttons, a coin ting, a rising chime, a
// three-note fanfare, a swish, and two quiet looping chord pads for music.
// Effects go to `effects`, the tracks to `music`.
GameSounds SynthesizeGameSounds(const std::shared_ptr<engine::AudioMixerGroup>& effects,
                                const std::shared_ptr<engine::AudioMixerGroup>& music);

// The one audio service of a run, on an object kept across scene loads:
// a mixer with "SoundVolume" (over "SoundEffectsVolume") and "MusicVolume",
// and the synthesised sounds. Releasing the last holder destroys the
// object (a service destroyed first is simply dropped).
std::shared_ptr<AudioService> CreateGameAudioService();

}  // namespace device::audio
