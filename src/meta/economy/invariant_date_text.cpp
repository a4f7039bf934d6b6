/*
 * Converts between tick-based dates and fixed text with one day count that starts at 0001-01-01.
 * Formatting drops fractions of a second, so a date read back can be up to a second earlier.
 */
#include "meta/economy/invariant_date_text.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>

namespace meta {

namespace {

using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719'162;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;

}  // namespace

std::string InvariantDateText(const Calmorren::DateTime& date) {
  const std::int64_t seconds = date.Ticks() / kTicksPerSecond;
  const std::int64_t dayCount = seconds / kSecondsPerDay;
  // For example 36900 s into the day gives 36900 / 3600 = 10 h, 615 % 60 = 15 min and 0 s:
  // 10:15:00.
  const std::int64_t inDay = seconds % kSecondsPerDay;
  const year_month_day ymd{sys_days{days{dayCount - kUnixEpochDays}}};
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(ymd.month()),
                     static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), inDay / 3600, inDay / 60 % 60,
                     inDay % 60);
}

std::optional<Calmorren::DateTime> ParseInvariantDateText(std::string_view text) {
  unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int year = 0, used = 0;
  const std::string copy(text);
  // %n is not counted among the 6 results; it reports the characters consumed, so trailing text
  // such as "10:15:00x" is refused.
  if (std::sscanf(copy.c_str(), "%u/%u/%d %u:%u:%u%n", &month, &day, &year, &hour, &minute, &second, &used) != 6 ||
      used != static_cast<int>(copy.size()))
    return std::nullopt;
  const year_month_day ymd{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
  // ok() refuses days the month lacks, such as 02/30.
  if (!ymd.ok() || year < 1 || year > 9999 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const std::int64_t dayCount = sys_days{ymd}.time_since_epoch().count() + kUnixEpochDays;
  const std::int64_t seconds = dayCount * kSecondsPerDay + hour * 3600 + minute * 60 + second;
  return Calmorren::DateTime(seconds * kTicksPerSecond, Calmorren::DateTimeKind::Utc);
}

}  // namespace meta
