/*
 * Checks and stores a timeline's markers, sorted on insertion so that playback can walk them front
 * to back.
 */
#include "engine/animation/timeline_asset.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

TimelineAsset::TimelineAsset(double length) : length_(length) {
  if (!(length >= 0)) throw std::invalid_argument("TimelineAsset: the length must not be negative");
}

void TimelineAsset::AddSignal(double time, std::string name) {
  // The negated test also refuses NaN, which would break the sorted order upper_bound needs.
  if (!(time >= 0 && time <= length_))
    throw std::invalid_argument("TimelineAsset: signal \"" + name + "\" lies outside the timeline");
  const auto at = std::ranges::upper_bound(signals_, time, {}, &SignalMarker::time);
  signals_.insert(at, SignalMarker{time, std::move(name)});
}

}  // namespace engine
