#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace glimo::sounds {

// The folder under the assets root the sounds ship in.
inline constexpr const char* kFolder = "Sounds";

// The game's sounds, synthesised (each peak under -12 dBFS): clicks for
// buttons and bottles, a coin ting, rising chimes, a three-note fanfare, a
// swish, and two quiet looping chord pads for music. By path under the
// assets root, each a mono 16-bit PCM WAV file; the same bytes every run.
std::map<std::string, std::vector<std::uint8_t>> GameSoundFiles();

}  // namespace glimo::sounds
