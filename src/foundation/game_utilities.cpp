/*
 * Small stateless helpers for sprites, hashes, CSV files and device checks. SaveToCsv does the
 * most: it checks the file name, builds the whole text in memory and hands it over in a single
 * write.
 */
#include "foundation/game_utilities.h"

#include <stdexcept>

#include "engine/crypto/sha256.h"
#include "engine/prefs/atomic_file.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"

namespace foundation {

void SpriteRendererExtension::SetAlpha(engine::SpriteRenderer& renderer, float alpha) {
  renderer.set_color(renderer.color().WithAlpha(alpha));
}

std::string HashCalculator::CalculateSha256(std::string_view text) { return engine::crypto::Sha256HexLower(text); }

std::filesystem::path CsvSaver::SaveToCsv(const std::vector<std::vector<std::string>>& rows,
                                          std::string_view file_name) {
  // Normalising first makes the test of the first component enough: "a/../../x.csv" becomes
  // "../x.csv" and is refused, while "a/../x.csv" becomes "x.csv" and passes.
  const std::filesystem::path relative = std::filesystem::path(file_name).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
    throw std::invalid_argument("CSV file name leaves the persistent data folder: " + std::string(file_name));
  const std::filesystem::path path = engine::Application::PersistentDataPath() / relative;
  std::string text;
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += ',';
      text += row[i];
    }
    // The last row gets its newline too, and a row without cells becomes a blank line.
    text += '\n';
  }
  engine::WriteFileAtomically(path, text);
  engine::Log::Info("CSV saved to: " + path.string());
  return path;
}

bool DeviceFilterService::IsIphoneWithNotchOrIsland(std::string_view device_model) {
  // The family may stand anywhere in the model text, so "iPhone14,2" matches through "iPhone14".
  for (const std::string_view family : {"iPhone12", "iPhone13", "iPhone14", "iPhone15", "iPhone16"})
    if (device_model.find(family) != std::string_view::npos) return true;
  return false;
}

bool DeviceFilterService::IsNarrowDevice(int width, int height) {
  // The casts keep the fraction that integer division would drop: 1080 by 1920 gives 0.5625 and is
  // narrow, 1200 by 1920 gives 0.625 and is not.
  return static_cast<float>(width) / static_cast<float>(height) < 0.5875f;
}

}  // namespace foundation
