/*
 * Turns day stamps into text in Prefs and back, so callers can ask how many hours have passed
 * since a stored event. Load sorts what it finds into absent, unreadable or a day, and HoursAgo
 * works from that result.
 */
#include "meta/CalendarDay.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

namespace CalendarDay {

DateTime TodayStamp() {
    return DateTime::Now().DayStamp();
}

void StoreToday(std::string_view key) {
    engine::Prefs::SetString(key, TodayStamp().ToRoundTrip());
}

// Absent is not singled out here, so test the state first: its stamp is only the default.
double Read::HoursAgo() const {
    if (state == Stored::Unreadable) return 24.0;
    return DateTime::Now().TotalHoursSince(stamp);
}

Read Load(std::string_view key) {
    std::string text = engine::Prefs::GetString(key);
    if (text.empty()) return {};
    std::optional<DateTime> parsed = DateTime::ParseRoundTrip(text);
    if (!parsed) {
        engine::LogError("The stored day " + std::string(key) + " '" + text +
                         "' is not a date; the next day counts as due");
        return {.state = Stored::Unreadable};
    }
    DateTime today = TodayStamp();
    // Both sides are day stamps, so a stored time later today does not count as the future.
    if (parsed->DayStamp() > today) {
        engine::LogWarning("The stored day " + std::string(key) + " " + text +
                           " lies after today; the device clock went back, so it counts as today");
        engine::Prefs::SetString(key, today.ToRoundTrip());
        return {.state = Stored::Day, .stamp = today};
    }
    return {.state = Stored::Day, .stamp = *parsed};
}

}  // namespace CalendarDay
