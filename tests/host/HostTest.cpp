// Runs the real game binary headless and reads what it leaves behind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/Sql.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// Runs the binary through the shell with its data in the test's own directory. Both output streams
// go to out.txt there, which the next run in the same directory overwrites.
int RunBinary(const char* binary, const TempDir& dir, const std::string& args) {
    std::string cmd = std::string(binary) + " --headless --data-dir " + dir.Path().string() + " " +
                      args + " > " + (dir / "out.txt").string() + " 2>&1";
    int status = std::system(cmd.c_str());
    // Exit codes lie between 0 and 255, so -1 can't be mistaken for one when the command did not
    // exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunGame(const TempDir& dir, const std::string& args) {
    return RunBinary(STICKFLING_BINARY, dir, args);
}

nlohmann::json ReadJson(const fs::path& file) {
    // With exceptions off, malformed text gives a discarded value. It is not an object, so the
    // is_object checks of the callers fail instead of the parse throwing.
    return nlohmann::json::parse(ReadFile(file), nullptr, false);
}

}  // namespace

TEST(Host, DumpsTheStateWithEveryStoredSetting) {
    TempDir dir;
    ASSERT_EQ(RunGame(dir, "--frames 30 --dump-state " + (dir / "s.json").string()), 0);
    auto state = ReadJson(dir / "s.json");
    ASSERT_TRUE(state.is_object());
    // 30 frames make 0.5 s, so a headless frame counts as 1/60 s however fast the machine runs it.
    EXPECT_NEAR(state["time"].get<double>(), 0.5, 1e-6);
    for (const char* key : {"screen", "popups", "level", "isFlyingCoin", "prefs"})
        EXPECT_TRUE(state.contains(key)) << key;
    EXPECT_TRUE(fs::exists(dir / "settings.db"));
}

TEST(Host, ScriptStepThatTimesOutEndsWithExitCodeThree) {
    TempDir dir;
    // No screen has this name, so the step can end only by its timeout.
    WriteFile(dir / "s.jsonl", "{\"until\": \"screen Nowhere\", \"timeout\": 0.5}\n");
    EXPECT_EQ(RunGame(dir, "--script " + (dir / "s.jsonl").string()), 3);
    // The failing step is reported by script name and line.
    EXPECT_NE(ReadFile(dir / "out.txt").find("s.jsonl:1"), std::string::npos);
}

TEST(Host, BadCommandLineIsRefusedWithUsage) {
    TempDir dir;
    EXPECT_EQ(RunGame(dir, "--size huge"), 2);
    EXPECT_NE(ReadFile(dir / "out.txt").find("usage:"), std::string::npos);
}

TEST(Host, CorruptSettingsFileIsMovedAsideAndTheGameStarts) {
    TempDir dir;
    // 4096 bytes of x are no database, so the stored settings can't be opened.
    WriteFile(dir / "settings.db", std::string(4096, 'x'));
    ASSERT_EQ(RunGame(dir, "--frames 2 --dump-state " + (dir / "s.json").string()), 0);
    bool movedAside = false;
    // Only the start of the name is compared, as what follows the dash is not fixed.
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        movedAside |= entry.path().filename().string().rfind("settings.db.corrupt-", 0) == 0;
    EXPECT_TRUE(movedAside);
    // Nothing of the damaged file comes back: what is stored is what a fresh start stores.
    TempDir fresh;
    // Runs the same number of frames as the damaged case, so that both have had the same time to
    // store settings.
    ASSERT_EQ(RunGame(fresh, "--frames 2 --dump-state " + (fresh / "s.json").string()), 0);
    EXPECT_EQ(ReadJson(dir / "s.json")["prefs"], ReadJson(fresh / "s.json")["prefs"]);
    EXPECT_NE(ReadFile(dir / "stickfling.log").find("[error]"), std::string::npos);
}

// A damaged save may hold keys and texts that are not UTF-8; the dump still comes out whole.
TEST(Host, DumpOfStoredBytesThatAreNotTextIsStillJson) {
    TempDir dir;
    // The first run creates settings.db with its prefs table, which the inserts below need.
    ASSERT_EQ(RunGame(dir, "--frames 2"), 0);
    // One row has a damaged key, one a damaged text and one a blob for its value.
    testsupport::RunSql(dir / "settings.db",
                        "INSERT INTO prefs VALUES(CAST(x'ff00c3' AS TEXT), 1);"
                        "INSERT INTO prefs VALUES('text', CAST(x'80fe41' AS TEXT));"
                        "INSERT INTO prefs VALUES('blob', x'c0af');");
    ASSERT_EQ(RunGame(dir, "--frames 2 --dump-state " + (dir / "s.json").string()), 0);
    nlohmann::json state = ReadJson(dir / "s.json");
    ASSERT_TRUE(state.is_object());
    EXPECT_TRUE(state["prefs"].contains("text"));
    EXPECT_TRUE(state["prefs"].contains("blob"));
}

// The sandbox scene has bodies falling and colliding, a swinging hinge chain, a trigger that
// counts entries, particles and an animated skeleton: every frame of it must repeat exactly.
TEST(Host, SameInputsGiveTheSameDumpAndPicture) {
    // Separate directories keep either run from reading settings the other has saved.
    TempDir a, b;
    for (const TempDir* d : {&a, &b}) {
        // The script takes q.png at its end, while --at 0.8 takes p.png on the way. A difference
        // that has evened out by the end would still show in p.png.
        WriteFile(*d / "s.jsonl",
                  "{\"wait\": 0.2}\n{\"swipe\": [[100, 800], [300, 400]], \"hold\": 0.3}\n"
                  "{\"wait\": 2.0}\n{\"screenshot\": \"" +
                      (*d / "q.png").string() + "\"}\n");
        ASSERT_EQ(
            RunBinary(SANDBOX_BINARY, *d,
                      "--seed 5 --now 2027-01-04T12:00:00 --script " + (*d / "s.jsonl").string() +
                          " --screenshot " + (*d / "p.png").string() + " --at 0.8 --dump-state " +
                          (*d / "s.json").string()),
            0);
    }
    EXPECT_EQ(ReadFile(a / "q.png"), ReadFile(b / "q.png"));
    EXPECT_EQ(ReadJson(a / "s.json"), ReadJson(b / "s.json"));
    std::string pa = ReadFile(a / "p.png"), pb = ReadFile(b / "p.png");
    // Two empty reads would also be equal, so the picture must have content for the comparison to
    // mean something.
    EXPECT_FALSE(pa.empty());
    EXPECT_EQ(pa, pb);
}
