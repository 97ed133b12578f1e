#pragma once
// The game scene of the daily-feature tests: the level-flow test scene in a fixed time zone
// (UTC+03:00, so a day stamp taken in UTC instead of local time shows), on the game's one clock
// started where a test says — as --now starts it — and advancing with the scene's frames.

#include <string>

#include "tests/levelflow/LevelFlowScene.h"

class DailyTest : public LevelFlowTest {
protected:
    static constexpr const char* kZone = "XYZ-03:00";

    void SetUp() override;
    void TearDown() override;

    // The local date-time "YYYY-MM-DDTHH:MM:SS" is now; from here the clock runs with the frames.
    void SetNow(const std::string& localDateTime);
    // Stores a setting as the game would have left it.
    static void Store(const std::string& key, int value);
    static void Store(const std::string& key, const std::string& value);
    static int StoredInt(const std::string& key);
    static std::string StoredText(const std::string& key);

    // Taps a button and waits out its press animation.
    void Press(const std::string& namePath);

private:
    std::string previousZone;
    bool hadZone = false;
};
