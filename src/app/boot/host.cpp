/*
 * Keeps the composers with their services and initialises them in list order, timing each one when
 * warnings are enabled.
 */
#include "app/boot/host.h"

#include <chrono>

#include <fmt/format.h>

namespace app {

Host::Host(std::vector<HostComposerEntry> composers, HostServices services)
    : composers_(std::move(composers)),
      services_(std::move(services)),
      logger_(Calmorren::Logging::LoggerFactory::Default().GetLogger({"KVRSDK", "Host"})) {}

void InitializeComposers(const std::vector<HostComposerEntry>& composers, const Calmorren::Logging::ILogger<>& logger) {
  for (const auto& entry : composers) {
    if (!Calmorren::Logging::IsEnabled(logger.Warning())) {
      entry.composer->Initialize();
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    entry.composer->Initialize();
    const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const std::string line = fmt::format("Initialized composer {0} in {1:.0f} ms.", entry.name, elapsed);
    // Compares the unrounded time strictly: 100.4 ms prints as "100 ms" yet is a warning, while
    // exactly 100 ms goes to info, or nowhere when info is off.
    if (elapsed > Host::kSlowComposerMs)
      logger.Warning()->Log(line);
    else if (auto* info = logger.Info())
      info->Log(line);
  }
}

void Host::Initialize() { InitializeComposers(composers_, *logger_); }

}  // namespace app
