// The stickfling binary, headless, on days set with --now in a fixed local zone: a player claims
// the daily reward at one minute to midnight, again just after it, and cannot claim twice.

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/storage/SettingsStore.h"
#include "tests/support/TestSupport.h"

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

class ScriptedDailyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Not a first launch, so the game stays on the main menu.
        engine::SettingsStore store(data.Path() / engine::SettingsStore::FileName);
        store.SetInt("FirstOpenKey", 0);
    }

    // Opens the daily reward at `now` (local time in UTC+03:00), presses a day cell and closes
    // the popup on the quest tab (which claims nothing); returns the state dump.
    nlohmann::json ClaimAt(const std::string& now, int day) {
        WriteFile(data / "script.jsonl",
                  "{\"wait\": 3}\n"
                  "{\"tap\": \"MainMenu/btnDailyReward\"}\n"
                  "{\"until\": \"popup DailyReward\", \"timeout\": 2}\n"
                  "{\"wait\": 0.6}\n"
                  "{\"tap\": \"DailyReward/Day" +
                      std::to_string(day) +
                      "\"}\n"
                      "{\"wait\": 0.5}\n"
                      "{\"tap\": \"DailyReward/Quests\"}\n"
                      "{\"wait\": 0.3}\n"
                      "{\"tap\": \"DailyReward/btnClose\"}\n"
                      "{\"wait\": 0.5}\n");
        const std::string cmd =
            std::string("TZ=XYZ-03:00 ") + STICKFLING_BINARY + " --headless --no-log-file --now " +
            now + " --data-dir " + data.Path().string() + " --script " +
            (data / "script.jsonl").string() + " --dump-state " + (data / "state.json").string() +
            " > " + (data / "out.txt").string() + " 2>&1";
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(data / "out.txt");
        return nlohmann::json::parse(ReadFile(data / "state.json"), nullptr, false);
    }

    TempDir data;
};

}  // namespace

TEST_F(ScriptedDailyTest, ClaimsBeforeAndAfterMidnightAndNeverTwiceADay) {
    nlohmann::json state = ClaimAt("2024-05-07T23:59:00", 1);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["prefs"]["LastReward"], 1);
    EXPECT_EQ(state["prefs"]["LastRewardTime"], "2024-05-07T00:00:01.0000000");
    EXPECT_EQ(state["now"].get<std::string>().substr(0, 16), "2024-05-07T23:59");
    const int coins = state["prefs"]["NumberOfCoinKey"];

    state = ClaimAt("2024-05-08T00:00:02", 2);
    EXPECT_EQ(state["prefs"]["LastReward"], 2);
    EXPECT_EQ(state["prefs"]["LastRewardTime"], "2024-05-08T00:00:01.0000000");
    const int hints = state["prefs"]["NumberOfHintKey"];

    // Later that day neither today's cell again nor tomorrow's pays.
    for (int day : {2, 3}) {
        state = ClaimAt("2024-05-08T21:00:00", day);
        EXPECT_EQ(state["prefs"]["LastReward"], 2) << day;
        EXPECT_EQ(state["prefs"]["NumberOfHintKey"], hints) << day;
        EXPECT_EQ(state["prefs"]["NumberOfCoinKey"], coins) << day;
    }
}
