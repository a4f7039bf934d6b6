#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace foundation {

class SpriteRendererExtension {
 public:
  // Replaces only the alpha of the renderer's colour.
  static void SetAlpha(engine::SpriteRenderer& renderer, float alpha);
};

class HashCalculator {
 public:
  // 64 lower-case hex digits of the SHA-256 of the text's bytes.
  static std::string CalculateSha256(std::string_view text);
};

class CsvSaver {
 public:
  // Writes one line per row, cells joined with "," (no quoting), to
  // `file_name` under the persistent data folder, then logs
  // "CSV saved to: <path>". A name that would leave the folder is refused
  // (std::invalid_argument); file errors reach the caller.
  static std::filesystem::path SaveToCsv(const std::vector<std::vector<std::string>>& rows, std::string_view file_name);
};

class RestartService {
 public:
  void SetRestartReason(std::string reason) { restart_reason_ = std::move(reason); }
  [[nodiscard]] const std::string& RestartReason() const { return restart_reason_; }

 private:
  std::string restart_reason_;
};

class DeviceFilterService {
 public:
  static constexpr float TopNotchPadding = 50.0f;
  static constexpr float NarrowDevicePadding = 50.0f;

  // The model text names an iPhone 12 to 16 ("iPhone14,2").
  static bool IsIphoneWithNotchOrIsland(std::string_view device_model);
  // Width over height below 0.5875.
  static bool IsNarrowDevice(int width, int height);
};

}  // namespace foundation
