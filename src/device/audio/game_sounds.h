#pragma once

#include <filesystem>
#include <memory>

#include "device/audio/audio_service.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"

namespace device::audio {

// The game's sounds from the WAV files in `folder` (the assets' "Sounds",
// written by glimo_sounds), each read once into the device's format: clicks
// for buttons, a coin ting, a rising chime, a three-note fanfare, a swish,
// and two quiet looping chord pads for music. A file that cannot be read
// leaves its sounds unset (silent). Effects go to `effects`, the tracks to
// `music`.
GameSounds LoadGameSounds(engine::AudioSystem& audio, const std::filesystem::path& folder,
                          const std::shared_ptr<engine::AudioMixerGroup>& effects,
                          const std::shared_ptr<engine::AudioMixerGroup>& music);

// The one audio service of a run, on an object kept across scene loads:
// a mixer with "SoundVolume" (over "SoundEffectsVolume") and "MusicVolume",
// and the game's sounds. Releasing the last holder destroys the
// object (a service destroyed first is simply dropped).
std::shared_ptr<AudioService> CreateGameAudioService();

}  // namespace device::audio
