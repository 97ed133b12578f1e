/*
 * Puts the level-flow scene into a fixed time zone and gives tests a settable date, stored
 * settings and button taps. SetUp changes TZ before the base scene starts, and TearDown puts the
 * old value back after that scene has gone. SetNow drives the wall clock from the main clock's
 * unscaled time.
 */
#include "tests/daily/DailyScene.h"

#include <cstdlib>
#include <ctime>

#include "engine/app/AppOptions.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/time/WallClock.h"

void DailyTest::SetUp() {
    if (const char* zone = std::getenv("TZ")) {
        // Kept apart from the text, so that a TZ set to an empty string is told from one not set.
        hadZone = true;
        previousZone = zone;
    }
    setenv("TZ", kZone, 1);
    tzset();
    LevelFlowTest::SetUp();
}

void DailyTest::TearDown() {
    LevelFlowTest::TearDown();
    engine::WallClock::Reset();
    if (hadZone)
        setenv("TZ", previousZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

void DailyTest::SetNow(const std::string& localDateTime) {
    // The very parser of --now, so the tests read the date as a player's command line does.
    engine::ParseResult parsed = engine::ParseAppOptions({"--now", localDateTime});
    ASSERT_TRUE(parsed.ok && parsed.options.startNow) << localDateTime;
    // Taken off every later reading, so the date starts at the parsed value however long the scene
    // has run.
    const double base = engine::Clock::Main().UnscaledTime();
    engine::WallClock::Start(*parsed.options.startNow,
                             [base] { return engine::Clock::Main().UnscaledTime() - base; });
}

void DailyTest::Store(const std::string& key, int value) {
    engine::Prefs::SetInt(key, value);
}

void DailyTest::Store(const std::string& key, const std::string& value) {
    engine::Prefs::SetString(key, value);
}

int DailyTest::StoredInt(const std::string& key) {
    return engine::Prefs::GetInt(key, 0);
}

std::string DailyTest::StoredText(const std::string& key) {
    return engine::Prefs::GetString(key);
}

void DailyTest::Press(const std::string& namePath) {
    Tap(namePath);
    Run(0.3f);
}
