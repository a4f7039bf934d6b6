#include "engine/backend/stop_signals.h"

#include <array>
#include <csignal>

namespace engine {
namespace {

constexpr std::array kStopSignals{SIGTERM, SIGINT};

volatile std::sig_atomic_t stop_raised = 0;
std::array<struct sigaction, kStopSignals.size()> previous{};

extern "C" void OnStopSignal(int /*signal*/) { stop_raised = 1; }

}  // namespace

StopSignals::StopSignals() {
  stop_raised = 0;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // The handler runs once; the next signal of its kind kills as usual.
  action.sa_flags = SA_RESETHAND;
  for (std::size_t i = 0; i < kStopSignals.size(); ++i) sigaction(kStopSignals[i], &action, &previous[i]);
}

StopSignals::~StopSignals() {
  for (std::size_t i = 0; i < kStopSignals.size(); ++i) sigaction(kStopSignals[i], &previous[i], nullptr);
}

bool StopSignals::raised() const { return stop_raised != 0; }

}  // namespace engine
