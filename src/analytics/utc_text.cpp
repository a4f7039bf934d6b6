#include "analytics/utc_text.h"

namespace Calmorren::Analytics {

std::string ToRoundTripUtcText(const DateTime& time) {
  // The shared form drops trailing fraction zeros and the "Z" of non-UTC
  // values; pad back to seven digits.
  std::string text = DateTime(time.Ticks(), DateTimeKind::Utc).ToIsoString();
  text.pop_back();
  const auto dot = text.find('.');
  if (dot == std::string::npos) text += '.';
  const std::size_t digits = dot == std::string::npos ? 0 : text.size() - dot - 1;
  text.append(7 - digits, '0');
  text += 'Z';
  return text;
}

}  // namespace Calmorren::Analytics
