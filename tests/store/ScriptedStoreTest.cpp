// The stickfling binary, headless and scripted, as a player uses the store: from the play
// screen, a coin draw that puts the won hat on. Read back from the state dump and
// settings.db.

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

// Runs the game as a separate process on a temporary data folder and checks what one scripted draw
// leaves behind. RunGame writes the script, sends both output streams to out.txt and returns the
// exit code, or -1 if the process did not exit normally. The test seeds the coins first, then
// compares the dumped state with the saved settings.
int RunGame(const TempDir& data, const std::string& script) {
    WriteFile(data / "script.jsonl", script);
    const std::string cmd = std::string(STICKFLING_BINARY) +
                            " --headless --seconds 30 --data-dir " + data.Path().string() +
                            " --script " + (data / "script.jsonl").string() + " > " +
                            (data / "out.txt").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(ScriptedStore, DrawFromThePlayScreenWearsTheHatItWon) {
    TempDir data;
    {
        // The inner scope destroys this store before the game process opens the same settings.db.
        engine::SettingsStore store(data / "settings.db");
        store.SetInt("NumberOfCoinKey", 600);
    }
    const std::string dump = (data / "state.json").string();
    // The draw takes 24 x 0.15 = 3.6 s, so the 4.5 s wait ends after it; a close tapped during a
    // draw would be ignored.
    const std::string script =
        "{\"until\": \"level loaded\"}\n"
        "{\"wait\": 0.5}\n"
        "{\"tap\": \"GamePlay/btnStore\"}\n"
        "{\"until\": \"popup StorePopup\", \"timeout\": 2}\n"
        "{\"wait\": 1.0}\n"
        "{\"tap\": \"StorePopup/btnUnlockRandom\"}\n"
        "{\"wait\": 4.5}\n"  // 8 locked hats: 24 steps of 0.15 s
        "{\"tap\": \"StorePopup/btnClose\"}\n"
        "{\"wait\": 0.5}\n"
        "{\"dump\": \"" +
        dump + "\"}\n";
    ASSERT_EQ(RunGame(data, script), 0) << ReadFile(data / "out.txt");
    // With exceptions turned off, malformed JSON gives a discarded value, which the next check
    // reports as a normal test failure.
    const nlohmann::json state =
        nlohmann::json::parse(ReadFile(data / "state.json"), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    // The winner is random, so its key is read from the dump and then used to build the names of
    // its saved flags.
    const std::string hat = state["worn"]["ShopHat"];
    EXPECT_NE(hat, "ShopHat_0");
    EXPECT_EQ(state["worn"]["ShopSkin"], "ShopSkin_0");
    EXPECT_EQ(state["popups"].size(), 0u);
    EXPECT_EQ(state["screen"], "GamePlay");
    engine::SettingsStore store(data / "settings.db");
    // The first draw costs 250, so 600 - 250 = 350, and the draw counter moves from 1 to 2.
    EXPECT_EQ(store.GetInt("NumberOfCoinKey"), 350);
    EXPECT_EQ(store.GetInt("UnlockRandomTimes"), 2);
    EXPECT_EQ(store.GetInt(hat + "_isUnlock"), 1);
    EXPECT_EQ(store.GetInt(hat + "_isInUse"), 1);
    EXPECT_EQ(store.GetInt("ShopHat_0_isInUse"), 0);
}
