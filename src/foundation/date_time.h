#pragma once

#include <array>
#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Calmorren {

// Time spans in ticks of 100 ns, the unit date-times count in.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date-time: ticks since 0001-01-01 00:00:00 plus its kind.
// Comparisons look at the ticks only.
class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  constexpr DateTime() = default;
  // Throws std::out_of_range outside 0001-01-01 .. 9999-12-31.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(kMaxTicks); }
  static DateTime UtcNow();
  static DateTime FromSystemTime(std::chrono::system_clock::time_point time);

  [[nodiscard]] std::int64_t Ticks() const { return ticks_; }
  [[nodiscard]] DateTimeKind Kind() const { return kind_; }

  // ISO 8601 with up to seven fraction digits (trailing zeros dropped) and
  // "Z" for UTC: "2024-03-01T12:30:05.25Z".
  [[nodiscard]] std::string ToIsoString() const { return std::string(ToIsoText().view()); }
  // The same text held in place, for writers that reuse their buffers.
  struct IsoText {
    std::array<char, 40> chars{};
    std::size_t size = 0;
    [[nodiscard]] std::string_view view() const { return {chars.data(), size}; }
  };
  [[nodiscard]] IsoText ToIsoText() const;
  // Reads "yyyy-MM-ddTHH:mm:ss[.fffffff][Z|±hh:mm]"; a zone offset is
  // applied and gives a UTC value. Throws std::invalid_argument.
  static DateTime ParseIso(std::string_view text);

  DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.count(), kind_); }
  DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.count(), kind_); }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Calmorren
