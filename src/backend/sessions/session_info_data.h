/*
 * Holds what must outlive the process about the running session and the totals of the ended ones,
 * with defaults that describe a first run.
 */
#pragma once

#include <cstdint>

#include "foundation/date_time.h"
#include "foundation/json_codec.h"

namespace Calmorren::Sessions {

// "AppInfo/SessionInfoData.json". A minimum start time means no session
// has started yet.
struct SessionInfoData {
  std::int32_t _sessionId = 1;
  DateTime _sessionStartTime = DateTime::MinValue();
  DateTime _sessionLastTime = DateTime::MinValue();
  // Covers the running session; it is added to the lifetime total when the session ends, then
  // reset.
  float _sessionTotalBreakDurationInSeconds = 0;
  float _lifetimeSessionDurationInSeconds = 0;
  float _lifetimeSessionBreakDurationInSeconds = 0;
  GLIMO_JSON_RECORD(SessionInfoData, GLIMO_JSON_FIELD(_sessionId), GLIMO_JSON_FIELD(_sessionStartTime),
                    GLIMO_JSON_FIELD(_sessionLastTime), GLIMO_JSON_FIELD(_sessionTotalBreakDurationInSeconds),
                    GLIMO_JSON_FIELD(_lifetimeSessionDurationInSeconds),
                    GLIMO_JSON_FIELD(_lifetimeSessionBreakDurationInSeconds))
};

}  // namespace Calmorren::Sessions
