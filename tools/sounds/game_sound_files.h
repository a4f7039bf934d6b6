#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace glimo::sounds {

// The folder under the assets root the sounds ship in.
inline constexpr const char* kFolder = "Sounds";

// A synthesised sound: mono 16-bit samples at the device's rate.
struct GameSound {
  std::vector<std::int16_t> samples;
};

// The game's sounds by name, synthesised (each peak under -12 dBFS): clicks
// for buttons and bottles, a coin ting, rising chimes, a three-note fanfare,
// a swish, and two quiet looping chord pads for music.
std::map<std::string, GameSound> GameSounds();

// Where a sound ships, under the assets root.
std::string GameSoundPath(const std::string& name);

// The sounds' files by path under the assets root, each a 16-bit PCM WAV
// file in the device's rate and channels, so that the game's loading of a
// sound is a read; the same bytes every run on one machine.
std::map<std::string, std::vector<std::uint8_t>> GameSoundFiles();

}  // namespace glimo::sounds
