#pragma once

#include <string>
#include <vector>

#include "foundation/json_codec.h"

namespace Calmorren::HapticFeedback {

// Which devices are trusted with amplitude control, and what to do on the
// others. The last three fields serve the desktop preview player only.
struct HapticFeedbackConfig {
  enum class Fallback : int { OnOffSimulation = 0, ShortBuzz = 1, None = 2 };

  std::vector<std::string> excludedManufacturers;
  std::vector<std::string> trustedDevices;
  Fallback fallback = Fallback::OnOffSimulation;
  float minPhase = 0.5f;
  float frequency = 150;
  bool muted = true;

  [[nodiscard]] const std::vector<std::string>& ExcludedManufacturers() const { return excludedManufacturers; }
  [[nodiscard]] const std::vector<std::string>& TrustedDevices() const { return trustedDevices; }
  [[nodiscard]] Fallback FallbackStrategy() const { return fallback; }
  [[nodiscard]] bool IsMuted() const { return muted; }
  [[nodiscard]] float MinPhase() const { return minPhase; }
  [[nodiscard]] float Frequency() const { return frequency; }

  GLIMO_JSON_RECORD(HapticFeedbackConfig, GLIMO_JSON_FIELD(excludedManufacturers), GLIMO_JSON_FIELD(trustedDevices),
                    GLIMO_JSON_FIELD(fallback), GLIMO_JSON_FIELD(minPhase), GLIMO_JSON_FIELD(frequency),
                    GLIMO_JSON_FIELD(muted))
};

class HapticFeedbackConfigProvider {
 public:
  static constexpr const char* kResourceName = "HapticFeedbackConfig";

  // The built-in "HapticFeedbackConfig", read afresh; the defaults when
  // there is none (or it does not parse, which is logged).
  [[nodiscard]] static HapticFeedbackConfig GetHapticFeedbackConfig();
};

}  // namespace Calmorren::HapticFeedback
