#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The engine's key-value preferences: integers, floats and strings by key,
// kept in memory and written by Save() to one JSON object in
// "<persistent data folder>/PlayerPrefs.json". The file is read on first use
// (and again when the persistent data folder changes). A key holds one value
// of one type; a getter of another type gives its default.
class PlayerPrefs {
 public:
  static constexpr std::string_view kFileName = "PlayerPrefs.json";

  static int GetInt(std::string_view key, int default_value = 0);
  static float GetFloat(std::string_view key, float default_value = 0.0f);
  static std::string GetString(std::string_view key, std::string_view default_value = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the values when anything changed since the last save. A failed
  // write is logged and the values stay pending for the next save.
  static void Save();

  // The file the preferences live in.
  static std::filesystem::path FilePath();
};

}  // namespace engine
