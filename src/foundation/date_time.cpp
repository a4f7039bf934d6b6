/*
 * Converts between calendar dates, clock time and ISO text by way of one number: ticks of 100 ns
 * counted from 0001-01-01T00:00:00. The constructors guard the range, so both the clock and the
 * parser pass through them. Formatting splits the ticks into days and time of day, and parsing
 * rebuilds them, folding any offset into UTC. Parsing reports bad text as std::invalid_argument,
 * whereas the constructors throw std::out_of_range.
 */
#include "foundation/date_time.h"

#include <algorithm>

#include <cstdio>
#include <stdexcept>

namespace Calmorren {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719'162;

// Whole days since 0001-01-01, which is day 0; 1970-01-01 gives 0 + 719162. The ok() test rejects
// dates such as 30 February that the fields alone would allow.
std::int64_t DaysFromCivil(int year, int month, int day) {
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  if (!date.ok() || year < 1 || year > 9999) throw std::out_of_range("date out of range");
  return sys_days(date).time_since_epoch().count() + kUnixEpochDays;
}

// Reads exactly count digits, without sign or spaces; out is written only on success.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
  if (at + count > text.size()) return false;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  out = value;
  return true;
}

[[noreturn]] void Invalid(std::string_view text) {
  throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("date-time ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(
          DaysFromCivil(year, month, day) * kTicksPerDay + ((hour * 60LL + minute) * 60LL + second) * kTicksPerSecond,
          kind) {
  // The ticks are already summed here, and their range check would miss an hour of 25, which
  // merely lands at 01:00 the next day.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    throw std::out_of_range("time of day out of range");
}

DateTime DateTime::UtcNow() { return FromSystemTime(std::chrono::system_clock::now()); }

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point time) {
  const auto since_epoch = std::chrono::duration_cast<TimeSpan>(time.time_since_epoch());
  return DateTime(kUnixEpochDays * kTicksPerDay + since_epoch.count(), DateTimeKind::Utc);
}

DateTime::IsoText DateTime::ToIsoText() const {
  using namespace std::chrono;
  const std::int64_t days = ticks_ / kTicksPerDay;
  const std::int64_t in_day = ticks_ % kTicksPerDay;
  const year_month_day date{sys_days(std::chrono::days(days - kUnixEpochDays))};
  const std::int64_t seconds = in_day / kTicksPerSecond;
  IsoText out;
  const int written = std::snprintf(out.chars.data(), out.chars.size(), "%04d-%02u-%02uT%02lld:%02lld:%02lld",
                                    static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                                    static_cast<unsigned>(date.day()), static_cast<long long>(seconds / 3600),
                                    static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  out.size = static_cast<std::size_t>(written);
  // Padding to seven digits keeps the leading zeros: 1230 ticks become 0001230 and, trimmed,
  // .000123. A non-zero fraction guarantees the trim finds a digit.
  if (std::int64_t fraction = in_day % kTicksPerSecond; fraction != 0) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%07lld", static_cast<long long>(fraction));
    std::string_view trimmed(digits);
    trimmed = trimmed.substr(0, trimmed.find_last_not_of('0') + 1);
    out.chars[out.size++] = '.';
    out.size = static_cast<std::size_t>(std::copy(trimmed.begin(), trimmed.end(), out.chars.data() + out.size) -
                                        out.chars.data());
  }
  if (kind_ == DateTimeKind::Utc) out.chars[out.size++] = 'Z';
  return out;
}

DateTime DateTime::ParseIso(std::string_view text) {
  int year, month, day, hour, minute, second;
  // The length test comes before any direct indexing; 19 is the length of yyyy-MM-ddTHH:mm:ss.
  if (!Digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, month) || text[7] != '-' ||
      !Digits(text, 8, 2, day) || (text[10] != 'T' && text[10] != ' ') || !Digits(text, 11, 2, hour) ||
      text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second))
    Invalid(text);
  std::size_t at = 19;
  std::int64_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    std::int64_t scale = kTicksPerSecond;
    const std::size_t first = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      // Digits after the seventh are below one tick: they are consumed but not counted. For .25
      // the scale goes 1000000, 100000, giving 2000000 + 500000 = 2500000.
      if (scale > 1) {
        scale /= 10;
        fraction += (text[at] - '0') * scale;
      }
      ++at;
    }
    if (at == first) Invalid(text);
  }
  DateTimeKind kind = DateTimeKind::Unspecified;
  std::int64_t offset_ticks = 0;
  if (at < text.size()) {
    int oh, om;
    if (text[at] == 'Z' && at + 1 == text.size()) {
      kind = DateTimeKind::Utc;
    } else if ((text[at] == '+' || text[at] == '-') && at + 6 == text.size() && Digits(text, at + 1, 2, oh) &&
               text[at + 3] == ':' && Digits(text, at + 4, 2, om) && oh <= 14 && om <= 59) {
      kind = DateTimeKind::Utc;
      // Local time minus offset is UTC: 12:00+02:00 subtracts 72000000000 ticks and becomes 10:00.
      offset_ticks = (oh * 60LL + om) * 60LL * kTicksPerSecond * (text[at] == '+' ? 1 : -1);
    } else {
      Invalid(text);
    }
  }
  try {
    // The inner constructor checks the fields and the outer one the shifted result, so
    // 0001-01-01T00:00:00+01:00, which falls below zero, is also reported as invalid text.
    return DateTime(DateTime(year, month, day, hour, minute, second, kind).Ticks() + fraction - offset_ticks, kind);
  } catch (const std::out_of_range&) {
    Invalid(text);
  }
}

}  // namespace Calmorren
