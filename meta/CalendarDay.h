#pragma once
// The calendar day stamp the daily features store: the day of an event at 00:00:01 local time,
// in the round-trip form "O" with no offset (2024-05-07T00:00:01.0000000). A feature's next day
// is reached 24 hours after its stamp, that is from 00:00:01 of the following calendar day.
//
// A stamp is only ever written by this game, yet a save can still hold one that does not parse
// or that lies after today (the device clock was set back). Reading such a stamp logs it: one
// that does not parse reads as absent-but-old (the next day is due, so nothing is lost), one in
// the future is stored again as today's (nothing new is due today, and tomorrow comes as usual).

#include <optional>
#include <string_view>

#include "core/DateTime.h"

namespace CalendarDay {

// Today's stamp, from the game's one clock.
DateTime TodayStamp();
// Stores today's stamp under `key`.
void StoreToday(std::string_view key);

enum class Stored { Absent, Unreadable, Day };
struct Read {
    Stored state = Stored::Absent;
    DateTime stamp;  // meaningful for Stored::Day
    // Hours from the stamp to now; for Unreadable, a full day.
    double HoursAgo() const;
};
// Reads `key`, repairing a stamp from the future as described above.
Read Load(std::string_view key);

}  // namespace CalendarDay
