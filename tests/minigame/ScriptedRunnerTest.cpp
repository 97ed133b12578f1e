// The stickfling binary, headless and scripted: the last level won with its stored solution,
// Next opens the runner, a run ends on an obstacle, and its score is the stored best.

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/storage/SettingsStore.h"
#include "tests/support/TestSupport.h"

using testsupport::ReadFile;
using testsupport::WriteFile;

TEST(ScriptedRunnerTest, WinningTheLastLevelLeadsToARunAndABestScore) {
    testsupport::TempDir data;
    {
        engine::SettingsStore store(data / "settings.db");
        store.SetInt("CurrentLevelKey", 80);
        store.SetInt("FirstOpenKey", 0);
    }
    WriteFile(data / "script.jsonl",
              "{\"until\": \"level loaded\", \"timeout\": 10}\n"
              "{\"solve\": true}\n"
              "{\"until\": \"screen Win\", \"timeout\": 30}\n"
              "{\"wait\": 3.2}\n"
              "{\"tap\": \"Win/btnNextLevel\"}\n"
              "{\"until\": \"screen Endless\", \"timeout\": 10}\n"
              "{\"wait\": 0.5}\n"
              "{\"down\": [270, 600]}\n"
              "{\"up\": [270, 600]}\n"
              "{\"wait\": 5}\n"
              "{\"dump\": \"" +
                  (data / "state.json").string() + "\"}\n");
    const std::string cmd = std::string(STICKFLING_BINARY) + " --headless --level 80 --seconds 60" +
                            " --data-dir " + data.Path().string() + " --script " +
                            (data / "script.jsonl").string() + " > " + (data / "out.txt").string() +
                            " 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(data / "out.txt");
    const nlohmann::json state =
        nlohmann::json::parse(ReadFile(data / "state.json"), nullptr, false);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["screen"], "Endless");
    EXPECT_EQ(state["prefs"]["PassAllLevelKey"], 1);
    // Untouched, the character runs into the first obstacle about two seconds in.
    ASSERT_TRUE(state["prefs"].contains("dino_hiscore"));
    EXPECT_GT(state["prefs"]["dino_hiscore"].get<double>(), 5.0);
}
