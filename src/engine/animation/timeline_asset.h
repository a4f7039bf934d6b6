#pragma once

#include <string>
#include <vector>

namespace engine {

// A named moment of a timeline, raised to the player's signal bindings.
struct SignalMarker {
  double time = 0;
  std::string name;
};

// An authored timeline: its length in seconds and the signals it raises.
class TimelineAsset {
 public:
  // Throws std::invalid_argument for a negative length.
  explicit TimelineAsset(double length);

  [[nodiscard]] double length() const { return length_; }

  // Keeps the markers in time order (equal times in the order added).
  // Throws std::invalid_argument for a time outside 0..length.
  void AddSignal(double time, std::string name);
  [[nodiscard]] const std::vector<SignalMarker>& signals() const { return signals_; }

 private:
  double length_;
  std::vector<SignalMarker> signals_;
};

}  // namespace engine
