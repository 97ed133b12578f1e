// The stickfling binary, headless and scripted: a first launch plays level 1, wins it and goes
// on; the stored coins and progress are read from the state dump.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

class ScriptedWinTest : public ::testing::Test {
protected:
    // The project's assets with level 1 a fixture that wins on its own and level 2 a plain one.
    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(testsupport::SourceDir() / "assets"))
            if (entry.path().filename() != "Levels")
                fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
        fs::create_directories(assets / "Levels");
        const fs::path fixtures = testsupport::SourceDir() / "assets/Test/Levels";
        fs::copy_file(fixtures / "Goal.json", assets / "Levels/Level_1.json");
        fs::copy_file(fixtures / "Plain.json", assets / "Levels/Level_2.json");
    }

    // Runs the script; returns the state dump at its end. `afterTap` are the steps a player takes
    // between the tap and the next level (sitting through a video and closing it).
    nlohmann::json Play(const std::string& tap, const std::string& afterTap = "") {
        WriteFile(data / "script.jsonl",
                  "{\"until\": \"screen Win\", \"timeout\": 20}\n"
                  "{\"wait\": 3.1}\n"
                  "{\"tap\": \"" +
                      tap + "\"}\n" + afterTap +
                      "{\"until\": \"screen GamePlay\", \"timeout\": 5}\n"
                      "{\"wait\": 0.5}\n"
                      "{\"dump\": \"" +
                      (data / "state.json").string() + "\"}\n");
        const std::string cmd = "SF_ASSETS_DIR=" + assets.Path().string() +
                                " STICKFLING_REWARDED_ADS=fills " + STICKFLING_BINARY +
                                " --headless --seconds 60 --data-dir " + data.Path().string() +
                                " --script " + (data / "script.jsonl").string() + " > " +
                                (data / "out.txt").string() + " 2>&1";
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(data / "out.txt");
        return nlohmann::json::parse(ReadFile(data / "state.json"), nullptr, false);
    }

    TempDir assets;
    TempDir data;
};

TEST_F(ScriptedWinTest, FirstLaunchWinNextStoresTheCoinsAndTheProgress) {
    const nlohmann::json state = Play("Win/btnNextLevel");
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["prefs"]["NumberOfCoinKey"], 60);  // 10 for a new level and 50 earned
    EXPECT_EQ(state["prefs"]["CurrentLevelKey"], 2);
    EXPECT_EQ(state["level"]["id"], 2);
    EXPECT_EQ(state["screen"], "GamePlay");
}

TEST_F(ScriptedWinTest, WatchedFiveTimesVideoStoresFiveTimesTheCoins) {
    // The local network's video runs 15 s; with "fills" it closes itself at the end, rewarded.
    // Its 260 coins are enough for the rooms to open on the way; closing them goes on.
    const nlohmann::json state = Play("Win/btnExtraCoin",
                                      "{\"wait\": 16}\n{\"until\": \"screen RoomPopup\"}\n"
                                      "{\"wait\": 1}\n{\"tap\": \"RoomPopup/btnClose\"}\n");
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["prefs"]["NumberOfCoinKey"], 260);
    EXPECT_EQ(state["prefs"]["CurrentLevelKey"], 2);
}
