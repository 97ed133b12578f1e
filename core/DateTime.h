#pragma once
// A calendar date-time in ticks of 100 ns since 0001-01-01T00:00:00, as the stored texts need it:
// the round-trip form "O" (2024-05-07T00:00:01.0000000, then "Z" for UTC or ±hh:mm for local),
// parsed and written independently of the locale.
//
// Local values carry the UTC offset they were made with. Two values that both carry an offset
// (local or UTC) compare and subtract as instants; when either has none (Unspecified, like a day
// stamp) they compare by wall clock.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DateTime {
public:
    enum class Kind : uint8_t { Unspecified, Utc, Local };

    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    DateTime() = default;
    // Fields must be valid (month 1-12, day within the month, year 1-9999). A Local value takes
    // the system time zone's offset at that wall-clock time.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, Kind kind = Kind::Unspecified);
    static DateTime FromTicks(int64_t ticks, Kind kind = Kind::Unspecified, int offsetMinutes = 0);

    // Local time now: the game's one clock (engine::WallClock, which --now starts), or the fake
    // time when one is set.
    static DateTime Now();
    static DateTime UtcNow();
    // Now's date at 00:00:00.
    static DateTime Today();
    // Test hook: Now() returns `now` until reset with std::nullopt (daily features run on a fake
    // calendar this way).
    static void SetFakeNow(std::optional<DateTime> now);

    // Exactly the "O" form; anything else (other digit counts, spaces, out-of-range fields) is
    // nullopt.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);
    std::string ToRoundTrip() const;

    int64_t Ticks() const { return ticks; }
    Kind GetKind() const { return kind; }
    int OffsetMinutes() const { return offsetMinutes; }
    int64_t UtcTicks() const { return ticks - offsetMinutes * TicksPerMinute; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    // The same wall-clock time as a Local value with this offset.
    DateTime WithOffset(int minutes) const;
    // That day at 00:00:00, same kind and offset.
    DateTime Date() const;
    // The calendar day stamp: that day at 00:00:01, with no offset.
    DateTime DayStamp() const;

    DateTime AddTicks(int64_t delta) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }

    // this − earlier; negative when `earlier` is in fact later.
    int64_t TicksSince(const DateTime& earlier) const;
    double TotalSecondsSince(const DateTime& earlier) const;
    double TotalMinutesSince(const DateTime& earlier) const;
    double TotalHoursSince(const DateTime& earlier) const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.TicksSince(b) == 0; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.TicksSince(b) <=> 0;
    }

private:
    int64_t ticks = 0;
    int16_t offsetMinutes = 0;
    Kind kind = Kind::Unspecified;
};
