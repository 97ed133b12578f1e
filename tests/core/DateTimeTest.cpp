/*
 * Pins down DateTime: its exact text form, calendar arithmetic, comparison between kinds, and
 * where the current time comes from. Most tests build fixed values and compare their round-trip
 * text, so they do not depend on the machine's clock or zone. The tests of the current time steer
 * it through a fake now, a started WallClock or the TZ variable. All three are process-wide, so
 * each is put back when its test ends.
 */
#include "core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/time/WallClock.h"

namespace {

using Kind = DateTime::Kind;

// Runs a test in a fixed system time zone and puts the old one back.
class ScopedTimeZone {
public:
    // The zone holds only for this object's lifetime, so local times must be built and read while
    // it is in scope.
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; changing the variable alone need not affect later
        // conversions.
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous.empty())
            unsetenv("TZ");
        else
            setenv("TZ", previous.c_str(), 1);
        tzset();
    }

private:
    std::string previous;
};

class DateTimeTest : public ::testing::Test {
protected:
    // Runs even when a fatal check has left the test early, so neither a fake now nor a started
    // clock reaches the next test.
    void TearDown() override {
        DateTime::SetFakeNow(std::nullopt);
        engine::WallClock::Reset();
    }
};

}  // namespace

TEST_F(DateTimeTest, RoundTripTextOfEachKind) {
    struct Case {
        DateTime value;
        const char* text;
    };
    // The seven fractional digits are ticks, ten million to the second, so AddTicks(5) shows as
    // .0000005. WithOffset keeps the clock reading and only attaches minutes: 120 is +02:00 and
    // -570 is -09:30. An offset of zero is written +00:00 and stays distinct from the Z of a UTC
    // value.
    const Case cases[] = {
        {DateTime::FromParts(2024, 5, 7, 0, 0, 1), "2024-05-07T00:00:01.0000000"},
        {DateTime::FromParts(1, 1, 1), "0001-01-01T00:00:00.0000000"},
        {DateTime::FromParts(9999, 12, 31, 23, 59, 59).AddTicks(9999999),
         "9999-12-31T23:59:59.9999999"},
        {DateTime::FromParts(2024, 2, 29, 12, 30, 0, Kind::Utc).AddTicks(5),
         "2024-02-29T12:30:00.0000005Z"},
        {DateTime::FromParts(2024, 5, 7, 8, 9, 10).WithOffset(120),
         "2024-05-07T08:09:10.0000000+02:00"},
        {DateTime::FromParts(2024, 5, 7, 8, 9, 10).WithOffset(-570),
         "2024-05-07T08:09:10.0000000-09:30"},
        {DateTime::FromParts(2024, 5, 7, 8, 9, 10).WithOffset(0),
         "2024-05-07T08:09:10.0000000+00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToRoundTrip(), c.text);
        std::optional<DateTime> parsed = DateTime::ParseRoundTrip(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.value.Ticks()) << c.text;
        // Equal ticks are not enough: the kind and the offset must come back as well, or a value
        // would change its meaning after being saved and read.
        EXPECT_EQ(parsed->GetKind(), c.value.GetKind()) << c.text;
        EXPECT_EQ(parsed->OffsetMinutes(), c.value.OffsetMinutes()) << c.text;
    }
}

TEST_F(DateTimeTest, ParseAcceptsOnlyTheExactForm) {
    // Each entry breaks one rule of the form: missing parts, a wrong number of fractional digits,
    // a wrong separator, stray spaces, fields out of range, a day the month does not have, a
    // malformed offset, or digits outside ASCII.
    const char* rejected[] = {
        "",
        "2024-05-07",
        "2024-05-07T00:00:01",
        "2024-05-07T00:00:01.000000",    // six fractional digits
        "2024-05-07T00:00:01.00000000",  // eight
        "2024-05-07 00:00:01.0000000",
        " 2024-05-07T00:00:01.0000000",
        "2024-05-07T00:00:01.0000000 ",
        "2024-13-07T00:00:01.0000000",
        "2023-02-29T00:00:01.0000000",
        "2024-04-31T00:00:01.0000000",
        "2024-05-07T24:00:00.0000000",
        "2024-05-07T00:60:00.0000000",
        "0000-05-07T00:00:01.0000000",
        "2024-05-07T00:00:01.0000000z",
        "2024-05-07T00:00:01.0000000+0200",
        "2024-05-07T00:00:01.0000000+15:00",
        "2024-05-07T00:00:01.0000000+02:60",
        "2024-05-07T00:00:01.0000000+02:00Z",
        "２０24-05-07T00:00:01.0000000",
    };
    for (const char* text : rejected)
        EXPECT_FALSE(DateTime::ParseRoundTrip(text)) << text;
    // The accepted neighbours of rejected texts: February 29 in a leap year, and an offset of 14
    // hours where 15 is refused.
    EXPECT_TRUE(DateTime::ParseRoundTrip("2024-02-29T00:00:01.0000000"));
    EXPECT_TRUE(DateTime::ParseRoundTrip("2024-05-07T00:00:01.0000000-14:00"));
}

TEST_F(DateTimeTest, CalendarFieldsAndArithmetic) {
    DateTime t = DateTime::FromParts(2023, 12, 31, 23, 30, 0);
    // One hour carries through day, month and year at once.
    DateTime next = t.AddHours(1);
    EXPECT_EQ(next.ToRoundTrip(), "2024-01-01T00:30:00.0000000");
    EXPECT_EQ(next.Year(), 2024);
    EXPECT_EQ(next.Month(), 1);
    EXPECT_EQ(next.Day(), 1);
    EXPECT_EQ(next.Hour(), 0);
    EXPECT_EQ(next.Minute(), 30);
    // 2024 is a leap year and 2023 is not, so the day after February 28 is the 29th in one and
    // March 1 in the other.
    EXPECT_EQ(DateTime::FromParts(2024, 2, 28).AddDays(1).Day(), 29);
    EXPECT_EQ(DateTime::FromParts(2023, 2, 28).AddDays(1).Month(), 3);
    EXPECT_EQ(DateTime::FromParts(2024, 3, 1).AddSeconds(-1).ToRoundTrip(),
              "2024-02-29T23:59:59.0000000");
    // Fractions of a second are kept: 0.25 s is 2,500,000 ticks.
    EXPECT_EQ(next.AddSeconds(0.25).Ticks() - next.Ticks(), DateTime::TicksPerSecond / 4);
    EXPECT_DOUBLE_EQ(next.TotalHoursSince(t), 1.0);
    // The result is the receiver minus the argument, so it is negative when the receiver is
    // earlier.
    EXPECT_DOUBLE_EQ(t.TotalMinutesSince(next), -60.0);
    EXPECT_DOUBLE_EQ(next.TotalSecondsSince(t), 3600.0);
}

TEST_F(DateTimeTest, DayStampIsThatDayAtOneSecondPastMidnightWithoutOffset) {
    DateTime lateEvening = DateTime::FromParts(2024, 5, 7, 23, 59, 0).WithOffset(120);
    DateTime stamp = lateEvening.DayStamp();
    // The stamp takes the local calendar day and drops the +02:00, whereas Date() below keeps it.
    EXPECT_EQ(stamp.ToRoundTrip(), "2024-05-07T00:00:01.0000000");
    EXPECT_EQ(stamp.GetKind(), Kind::Unspecified);
    EXPECT_EQ(lateEvening.Date().ToRoundTrip(), "2024-05-07T00:00:00.0000000+02:00");
    // The next day is reached 24 hours after the stamp, by wall clock.
    DateTime justAfterMidnight = DateTime::FromParts(2024, 5, 8, 0, 0, 2).WithOffset(120);
    // The stamp has no offset, so clock readings are subtracted: 00:00:02 on the 8th is 24 hours
    // and one second after it, while 00:00:00 is one second short of 24 hours.
    EXPECT_GE(justAfterMidnight.TotalHoursSince(stamp), 24.0);
    EXPECT_LT(DateTime::FromParts(2024, 5, 8, 0, 0, 0).TotalHoursSince(stamp), 24.0);
}

TEST_F(DateTimeTest, OffsetValuesCompareAsInstantsOthersByWallClock) {
    // The first three values are all 12:00 UTC. The fourth has no offset and is compared by its
    // clock reading of 13:00, so it equals london but lies an hour before berlin. Equality
    // therefore does not carry over between mixed kinds, and such values have no consistent sort
    // order.
    DateTime berlin = DateTime::FromParts(2024, 5, 7, 14, 0, 0).WithOffset(120);
    DateTime london = DateTime::FromParts(2024, 5, 7, 13, 0, 0).WithOffset(60);
    DateTime utc = DateTime::FromParts(2024, 5, 7, 12, 0, 0, Kind::Utc);
    DateTime wall = DateTime::FromParts(2024, 5, 7, 13, 0, 0);
    EXPECT_EQ(berlin, london);
    EXPECT_EQ(berlin, utc);
    EXPECT_EQ(london, wall);
    EXPECT_GT(berlin, wall);
    EXPECT_DOUBLE_EQ(berlin.TotalHoursSince(wall), 1.0);
    EXPECT_LT(utc, utc.AddTicks(1));
}

TEST_F(DateTimeTest, FakeNowDrivesNowTodayAndUtcNow) {
    DateTime fake = DateTime::FromParts(2024, 5, 7, 23, 59, 0).WithOffset(180);
    DateTime::SetFakeNow(fake);
    EXPECT_EQ(DateTime::Now().ToRoundTrip(), "2024-05-07T23:59:00.0000000+03:00");
    EXPECT_EQ(DateTime::Today().ToRoundTrip(), "2024-05-07T00:00:00.0000000+03:00");
    // 23:59 at +03:00 is 20:59 UTC.
    EXPECT_EQ(DateTime::UtcNow().ToRoundTrip(), "2024-05-07T20:59:00.0000000Z");
    // Two minutes later the fake time crosses midnight, and the day must follow.
    DateTime::SetFakeNow(fake.AddMinutes(2));
    EXPECT_EQ(DateTime::Now().Day(), 8);
}

TEST_F(DateTimeTest, LocalTimesTakeTheSystemZoneOffset) {
    ScopedTimeZone zone("XYZ-05:30");  // POSIX spelling of UTC+05:30
    DateTime local = DateTime::FromParts(2024, 5, 7, 8, 0, 0, Kind::Local);
    // No offset was given, so it is taken from the system zone.
    EXPECT_EQ(local.ToRoundTrip(), "2024-05-07T08:00:00.0000000+05:30");

    DateTime now = DateTime::Now();
    EXPECT_EQ(now.GetKind(), Kind::Local);
    // Five and a half hours are 330 minutes.
    EXPECT_EQ(now.OffsetMinutes(), 330);
    std::optional<DateTime> parsed = DateTime::ParseRoundTrip(now.ToRoundTrip());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Ticks(), now.Ticks());
    // Within a minute of the C library's clock.
    std::time_t seconds = std::time(nullptr);
    // The constant is the tick count at the start of Unix time, to which the C library's seconds
    // are added. One value is UTC and the other has an offset, so they are compared as instants.
    DateTime fromC = DateTime::FromTicks(
        621'355'968'000'000'000 + seconds * DateTime::TicksPerSecond, Kind::Utc);
    EXPECT_LT(std::abs(now.TotalSecondsSince(fromC)), 60.0);
}

TEST_F(DateTimeTest, NowReadsTheStartedWallClockAsLocalTime) {
    ScopedTimeZone zone("XYZ-02:00");  // UTC+02:00
    // 2024-05-07T21:59:00Z is 23:59 local; two run minutes later the local calendar turns.
    auto start = std::chrono::system_clock::from_time_t(1715119140);
    // The clock reads this variable through a reference, so changing it moves the time. It must
    // stay alive until Reset below.
    double runSeconds = 0.0;
    engine::WallClock::Start(start, [&runSeconds] { return runSeconds; });
    EXPECT_EQ(DateTime::Now().ToRoundTrip(), "2024-05-07T23:59:00.0000000+02:00");
    // 23:59:00 plus 120.25 seconds is 00:01:00.25 on the next day, with the fraction kept.
    runSeconds = 120.25;
    EXPECT_EQ(DateTime::Now().ToRoundTrip(), "2024-05-08T00:01:00.2500000+02:00");
    EXPECT_EQ(DateTime::Now().DayStamp().ToRoundTrip(), "2024-05-08T00:00:01.0000000");
    engine::WallClock::Reset();
    // After the reset Now follows the system clock again and no longer the started one, which
    // stood in 2024.
    EXPECT_GT(DateTime::Now().Year(), 2024);
}
