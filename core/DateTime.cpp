/*
 * Turns calendar dates into a single count of ticks and back, reads the clock, and parses and
 * writes the stored text. Civil dates pass through a day number counted from 1970, which is then
 * shifted so that 0001-01-01 is tick 0. The ticks hold wall-clock time, and a Local value keeps
 * its offset beside them, so UTC is found by subtracting that offset. The factories and the
 * arithmetic all build their results through FromTicks, which keeps kind and offset consistent.
 * UtcNow and Today are derived from Now, so a fake time set once reaches all three.
 */
#include "core/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/log/Assert.h"
#include "engine/time/WallClock.h"

namespace {

// 1970-01-01 on the tick scale: 719162 days after 0001-01-01, times TicksPerDay.
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
// The widest offset ParseRoundTrip takes: +14:00 passes and +14:01 does not. FromTicks does not
// check it.
constexpr int MaxOffsetMinutes = 14 * 60;

// Empty means the real clock is read.
std::optional<DateTime> fakeNow;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so a leap day falls at the end of its year and January and
    // February belong to the year before.
    y -= m <= 2;
    // Division rounds toward zero, so a negative year is shifted first to get the floor: -1
    // belongs to era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year: 1 March gives 0 and 1 January gives 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 2024-05-07 the era is 5 and doe is 8833, giving day 19850.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

// Undoes DaysFromCivil step by step: day 19850 gives era 5, doe 8833, yoe 24 and doy 67, which is
// 7 May 2024.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the era's last day, 146096, this is
    // 145999 / 365 = 399; without the last term it would be 400, a year too many.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February get back the year that counting from March took away.
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

int64_t TicksFromParts(int year, int month, int day) {
    return (DaysFromCivil(year, month, day) - DaysFromCivil(1, 1, 1)) * DateTime::TicksPerDay;
}

// Expects ticks of 0 or more, since the division drops the time of day by rounding toward zero.
Civil CivilFromTicks(int64_t ticks) {
    return CivilFromDays(ticks / DateTime::TicksPerDay + DaysFromCivil(1, 1, 1));
}

// The month must already be known to be 1 to 12, because it indexes the table. Century years are
// leap only when divisible by 400: February has 28 days in 1900 and 29 in 2000.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool isLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && isLeap ? 29 : days[month - 1];
}

// The system zone's offset for a local wall-clock time.
int LocalOffsetMinutes(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value makes mktime work out for itself whether daylight saving time applies.
    local.tm_isdst = -1;
    std::time_t t = std::mktime(&local);
    std::tm resolved{};
    // mktime reports failure as -1; the offset then falls back to 0.
    if (t == -1 || !localtime_r(&t, &resolved)) return 0;
    // tm_gmtoff is in seconds east of UTC, so 7200 becomes 120.
    return static_cast<int>(resolved.tm_gmtoff / 60);
}

// Reads exactly `count` digits.
bool Digits(std::string_view text, size_t at, size_t count, int64_t& value) {
    // The length is checked before any character is read. On failure `value` may hold a partial
    // number, so callers use it only after true.
    if (at + count > text.size()) return false;
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Pads with zeros on the left and keeps only the lowest `count` digits: 7 in two digits is "07". A
// negative value comes out as all zeros, so signs are written separately.
void AppendDigits(std::string& out, int64_t value, int count) {
    std::string digits(static_cast<size_t>(count), '0');
    for (int i = count - 1; i >= 0 && value > 0; --i, value /= 10)
        digits[static_cast<size_t>(i)] = static_cast<char>('0' + value % 10);
    out += digits;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             Kind kind) {
    // The month is tested before DaysInMonth uses it as an index.
    SF_ASSERT(year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                  day <= DaysInMonth(year, month),
              "callers pass a real calendar date");
    int64_t ticks = TicksFromParts(year, month, day) + hour * TicksPerHour +
                    minute * TicksPerMinute + second * TicksPerSecond;
    int offset =
        kind == Kind::Local ? LocalOffsetMinutes(year, month, day, hour, minute, second) : 0;
    return FromTicks(ticks, kind, offset);
}

DateTime DateTime::FromTicks(int64_t ticks, Kind kind, int offsetMinutes) {
    DateTime result;
    result.ticks = ticks;
    result.kind = kind;
    // Other kinds get offset 0, so UtcTicks returns their ticks unchanged.
    result.offsetMinutes = kind == Kind::Local ? static_cast<int16_t>(offsetMinutes) : 0;
    return result;
}

DateTime DateTime::Now() {
    if (fakeNow) return *fakeNow;
    auto sinceEpoch = engine::WallClock::Now().time_since_epoch();
    // Floor keeps the remainder from being negative before 1970: -0.3 s becomes second -1 plus 0.7
    // s.
    auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    auto hundredNanos =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>>(
            sinceEpoch - seconds);
    std::time_t unixSeconds = static_cast<std::time_t>(seconds.count());
    std::tm local{};
    localtime_r(&unixSeconds, &local);
    int offset = static_cast<int>(local.tm_gmtoff / 60);
    int64_t utc = UnixEpochTicks + seconds.count() * TicksPerSecond + hundredNanos.count();
    // The offset is added because ticks are wall-clock time: 12:00 UTC at offset 120 is held as
    // 14:00, and UtcTicks takes it off again.
    return FromTicks(utc + offset * TicksPerMinute, Kind::Local, offset);
}

DateTime DateTime::UtcNow() {
    return FromTicks(Now().UtcTicks(), Kind::Utc);
}

DateTime DateTime::Today() {
    return Now().Date();
}

void DateTime::SetFakeNow(std::optional<DateTime> now) {
    fakeNow = now;
}

int DateTime::Year() const {
    return CivilFromTicks(ticks).year;
}
int DateTime::Month() const {
    return CivilFromTicks(ticks).month;
}
int DateTime::Day() const {
    return CivilFromTicks(ticks).day;
}

// Keeps the clock reading but moves the instant: 12:00 is 11:00 UTC at offset 60 and 10:00 UTC at
// 120.
DateTime DateTime::WithOffset(int minutes) const {
    return FromTicks(ticks, Kind::Local, minutes);
}

DateTime DateTime::Date() const {
    return FromTicks(ticks - ticks % TicksPerDay, kind, offsetMinutes);
}

// Any two times on one day give the same stamp, so stamps can be compared to tell whether the day
// changed.
DateTime DateTime::DayStamp() const {
    return FromTicks(ticks - ticks % TicksPerDay + TicksPerSecond, Kind::Unspecified);
}

// The offset is carried over, not looked up again, even if the result falls beyond a daylight
// saving change.
DateTime DateTime::AddTicks(int64_t delta) const {
    return FromTicks(ticks + delta, kind, offsetMinutes);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick, so a fraction such as 0.1 s gives exactly 1,000,000 ticks.
    return AddTicks(static_cast<int64_t>(std::llround(seconds * TicksPerSecond)));
}

// The comparison operators rest on this too. 14:00+02:00 equals 12:00Z, while an Unspecified 14:00
// equals the first but not the second, so a sorted collection should not mix kinds.
int64_t DateTime::TicksSince(const DateTime& earlier) const {
    bool areInstants = kind != Kind::Unspecified && earlier.kind != Kind::Unspecified;
    return areInstants ? UtcTicks() - earlier.UtcTicks() : ticks - earlier.ticks;
}

double DateTime::TotalSecondsSince(const DateTime& earlier) const {
    return static_cast<double>(TicksSince(earlier)) / TicksPerSecond;
}

double DateTime::TotalMinutesSince(const DateTime& earlier) const {
    return static_cast<double>(TicksSince(earlier)) / TicksPerMinute;
}

double DateTime::TotalHoursSince(const DateTime& earlier) const {
    return static_cast<double>(TicksSince(earlier)) / TicksPerHour;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss.fffffff
    constexpr size_t BodyLength = 27;
    int64_t year, month, day, hour, minute, second, fraction;
    // The length test comes first, so the fixed positions read after it exist.
    if (text.size() < BodyLength || !Digits(text, 0, 4, year) || text[4] != '-' ||
        !Digits(text, 5, 2, month) || text[7] != '-' || !Digits(text, 8, 2, day) ||
        text[10] != 'T' || !Digits(text, 11, 2, hour) || text[13] != ':' ||
        !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second) ||
        text[19] != '.' || !Digits(text, 20, 7, fraction))
        return std::nullopt;
    // Four digits cap the year at 9999, and Digits takes no sign, so the remaining lower bounds
    // only exclude zero. Hour 24 and second 60 are refused.
    if (year < 1 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(static_cast<int>(year), static_cast<int>(month)) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    // Seven fraction digits count ticks directly: .5000000 is 5,000,000.
    int64_t ticks =
        TicksFromParts(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)) +
        hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond + fraction;
    std::string_view zone = text.substr(BodyLength);
    if (zone.empty()) return FromTicks(ticks, Kind::Unspecified);
    if (zone == "Z") return FromTicks(ticks, Kind::Utc);
    int64_t offsetHours, offsetMins;
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') ||
        !Digits(zone, 1, 2, offsetHours) || zone[3] != ':' || !Digits(zone, 4, 2, offsetMins) ||
        offsetMins > 59)
        return std::nullopt;
    int offset = static_cast<int>(offsetHours * 60 + offsetMins);
    // Two digits allow hours up to 99, so the total is bounded here before FromTicks narrows it to
    // 16 bits.
    if (offset > MaxOffsetMinutes) return std::nullopt;
    return FromTicks(ticks, Kind::Local, zone[0] == '-' ? -offset : offset);
}

std::string DateTime::ToRoundTrip() const {
    Civil civil = CivilFromTicks(ticks);
    std::string out;
    // 27 characters of date and time plus 6 for an offset.
    out.reserve(33);
    AppendDigits(out, civil.year, 4);
    out += '-';
    AppendDigits(out, civil.month, 2);
    out += '-';
    AppendDigits(out, civil.day, 2);
    out += 'T';
    AppendDigits(out, Hour(), 2);
    out += ':';
    AppendDigits(out, Minute(), 2);
    out += ':';
    AppendDigits(out, Second(), 2);
    out += '.';
    AppendDigits(out, ticks % TicksPerSecond, 7);
    if (kind == Kind::Utc) {
        out += 'Z';
    } else if (kind == Kind::Local) {
        // The sign is split off first, as -330 would otherwise give -5 and -30, which AppendDigits
        // cannot write. It becomes "-05:30". A Local value at offset 0 gets "+00:00", not "Z", so
        // its kind survives parsing.
        int offset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        out += offsetMinutes < 0 ? '-' : '+';
        AppendDigits(out, offset / 60, 2);
        out += ':';
        AppendDigits(out, offset % 60, 2);
    }
    return out;
}
