/*
 * Answers the game's questions about the display from two sources. The pixel size is asked of the
 * render system on every call, so it follows the window, while density, refresh rate, orientation,
 * model and safe area are held here. The constructor reads the launch arguments once, so posed
 * values are in place before anyone can query the object.
 */
#include "engine/ui/screen.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

std::optional<float> ParseFloat(std::string_view text) {
  float value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "90" passes, while "90Hz" and an empty string are refused.
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Rect> ParseRect(std::string_view text) {
  std::vector<float> parts;
  while (true) {
    const auto comma = text.find(',');
    const auto part = ParseFloat(text.substr(0, comma));
    if (!part) return std::nullopt;
    parts.push_back(*part);
    // The last part has no comma after it; a trailing comma leaves an empty part, which ParseFloat
    // refuses.
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (parts.size() != 4 || parts[2] < 0 || parts[3] < 0) return std::nullopt;
  return Rect{parts[0], parts[1], parts[2], parts[3]};
}

void WarnArgument(std::string_view name, std::string_view value) {
  Log::Warning("Ignoring --" + std::string(name) + "=" + std::string(value));
}

}  // namespace

Screen::Screen(PlayerLoop& loop) : loop_(loop) { ApplyLaunchArguments(); }

int Screen::width() const { return static_cast<int>(loop_.Service<RenderSystem>().screen_size().x); }
int Screen::height() const { return static_cast<int>(loop_.Service<RenderSystem>().screen_size().y); }

Rect Screen::safeArea() const {
  const auto w = static_cast<float>(width()), h = static_cast<float>(height());
  if (!safe_area_) return {0, 0, w, h};
  const float x0 = std::clamp(safe_area_->x, 0.0f, w), y0 = std::clamp(safe_area_->y, 0.0f, h);
  // The far edges are clamped no lower than the near ones, so the size can't go negative. On a
  // 1000 pixel wide screen, x -50 with width 1200 gives edges 0 and 1000.
  const float x1 = std::clamp(safe_area_->xMax(), x0, w), y1 = std::clamp(safe_area_->yMax(), y0, h);
  return {x0, y0, x1 - x0, y1 - y0};
}

void Screen::ApplyLaunchArguments() {
  if (auto value = Application::CommandLineValue("screen-dpi")) {
    if (auto dpi = ParseFloat(*value); dpi && *dpi >= 0)
      dpi_ = *dpi;
    else
      WarnArgument("screen-dpi", *value);
  }
  if (auto value = Application::CommandLineValue("refresh-rate")) {
    if (auto hz = ParseFloat(*value); hz && *hz > 0)
      refresh_rate_ = {static_cast<std::uint32_t>(*hz * 1000.0f + 0.5f), 1000};
    else
      WarnArgument("refresh-rate", *value);
  }
  if (auto value = Application::CommandLineValue("device-model")) device_model_ = *value;
  if (auto value = Application::CommandLineValue("orientation")) {
    const auto code = ParseFloat(*value);
    // The code must be whole and within the enum, so 2.5 and 6 are refused before the cast.
    if (code && *code >= 0 && *code <= 5 && *code == static_cast<float>(static_cast<int>(*code)))
      orientation_ = static_cast<ScreenOrientation>(static_cast<int>(*code));
    else
      WarnArgument("orientation", *value);
  }
  if (auto value = Application::CommandLineValue("safe-area")) {
    if (auto area = ParseRect(*value))
      safe_area_ = area;
    else
      WarnArgument("safe-area", *value);
  }
}

}  // namespace engine
