// A save that holds what the game could not have written, a level that will not load, and a
// process killed right after a win: none of them traps the player or loses what they had.

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>

#include "core/LocalStorage.h"
#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "gameplay/GameController.h"
#include "gameplay/Level.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "tests/support/Sql.h"
#include "ui/GamePlay.h"
#include "ui/UIController.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

using testsupport::RunSql;

// One stored value as another tool or a damaged disk may have left it, and what the player sees.
struct BadValueCase {
    const char* name;
    const char* key;
    const char* sqlValue;
    int level;          // the level Play opens
    const char* coins;  // the coin counter
    const char* said;   // part of the one log line, or none when the value is sound
};

const BadValueCase kBadValues[] = {
    {"ProgressPastTheLast", "CurrentLevelKey", "999", 80, "0", "holds 999, outside 1..80"},
    {"ProgressAtTheIntMaximum", "CurrentLevelKey", "2147483647", 80, "0", "outside 1..80"},
    {"ProgressZero", "CurrentLevelKey", "0", 1, "0", "holds 0, outside 1..80; using 1"},
    {"ProgressNegative", "CurrentLevelKey", "-5", 1, "0", "holds -5"},
    {"ProgressReal", "CurrentLevelKey", "12.7", 12, "0", nullptr},
    {"ProgressRealPastTheLast", "CurrentLevelKey", "1e300", 80, "0", "outside 1..80"},
    {"ProgressText", "CurrentLevelKey", "'abc'", 1, "0", "holds text, not a whole number"},
    {"ProgressBlob", "CurrentLevelKey", "x'0102'", 1, "0", "holds binary data"},
    {"ProgressNull", "CurrentLevelKey", "NULL", 1, "0", "holds nothing (NULL)"},
    {"CoinsNegative", "NumberOfCoinKey", "-40", 1, "0", "holds -40, outside 0.."},
    {"CoinsText", "NumberOfCoinKey", "'lots'", 1, "0", "holds text"},
    {"CoinsPastInt32", "NumberOfCoinKey", "99999999999", 1, "2147483647", nullptr},
};

class BadStoredValueTest : public SaveFileTest,
                           public ::testing::WithParamInterface<BadValueCase> {};

}  // namespace

TEST_P(BadStoredValueTest, IsReadAsTheNearestSoundValue) {
    const BadValueCase& c = GetParam();
    for (int level : {1, 12, 80})
        UseLevel(level, "Plain");
    RunSql(file,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
           "INSERT INTO prefs VALUES('FirstOpenKey', 0);"
           "INSERT INTO prefs VALUES('" +
               std::string(c.key) + "', " + c.sqlValue + ");");
    LogCapture log;
    OpenSave();
    StartOnMainMenu();
    EXPECT_EQ(UI().coinText->GetText(), c.coins);
    PlayLevel(Controller().currentLevelID);
    EXPECT_EQ(Screen().textLevel->GetText(), "Level " + std::to_string(c.level));
    ASSERT_NE(Controller().currentLevel, nullptr);
    if (c.said) {
        size_t lines = 0;
        for (const engine::LogRecord& record : log.Records())
            if (record.message.find(c.said) != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1u) << "said once, in plain words: " << c.said;
        EXPECT_TRUE(log.ContainsText(std::string("Setting ") + c.key));
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, BadStoredValueTest, ::testing::ValuesIn(kBadValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFileTest, CoinsAtTheMaximumStayThereAfterAWin) {
    UseLevel(6, "Plain");
    OpenSave();
    LocalStorage::SetNumberOfCoin(std::numeric_limits<int>::max());
    LocalStorage::SetCurrentLevelID(6);
    StartOnMainMenu();
    PlayLevel(6);
    ReachGoal();
    EXPECT_EQ(LocalStorage::NumberOfCoin(), std::numeric_limits<int>::max());
    Controller().OnHintChanged(std::numeric_limits<int>::max());
    Controller().OnHintChanged(1);
    EXPECT_EQ(LocalStorage::NumberOfHint(), LocalStorage::MaxBoosterCount);
}

// A level number without a level, or an asset that fails to load: the player lands on level 1,
// and Back still leads out.
struct MissingLevelCase {
    const char* name;
    int level;
    const char* said;
};

class MissingLevelTest : public LevelFlowTest,
                         public ::testing::WithParamInterface<MissingLevelCase> {};

TEST_P(MissingLevelTest, PlaysLevelOneAndBackStillWorks) {
    const MissingLevelCase& c = GetParam();
    UseLevel(1, "Plain");
    UseLevel(5, "Plain");
    testsupport::WriteFile(assetRoot / "Levels/Level_7.json", "{ not json");
    StartOnMainMenu();
    LogCapture log;
    PlayLevel(c.level);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.said)) << c.name;
    EXPECT_EQ(Controller().currentLevelID, 1);
    EXPECT_EQ(Screen().textLevel->GetText(), "Level 1");
    ASSERT_NE(Controller().currentLevel, nullptr);

    // And when not even level 1 loads, Back is the way out.
    std::filesystem::remove(assetRoot / "Levels/Level_1.json");
    engine::Prefab::ClearCache();
    PlayLevel(1);
    EXPECT_EQ(Controller().currentLevel, nullptr);
    Screen().OnClickBack();
    Run(1.5f);
    EXPECT_NE(UI().CurrentScreenName(), "GamePlay");
}

INSTANTIATE_TEST_SUITE_P(
    Levels, MissingLevelTest,
    ::testing::Values(MissingLevelCase{"PastTheLast", 81, "There is no level 81"},
                      MissingLevelCase{"IntMaximum", std::numeric_limits<int>::max(),
                                       "There is no level 2147483647"},
                      MissingLevelCase{"Zero", 0, "There is no level 0"},
                      MissingLevelCase{"BrokenAsset", 7, "Level 7 could not be loaded"},
                      MissingLevelCase{"MissingAsset", 9, "Level 9 could not be loaded"}),
    [](const auto& info) { return std::string(info.param.name); });

// A process killed at once after a win keeps the win's progress, its coins and its booster-flag
// clears: they are stored together when the level is won, not when the win screen opens.
TEST_F(SaveFileTest, AKillRightAfterAWinKeepsItsProgressAndCoins) {
    UseLevel(6, "Plain");
    {
        engine::SettingsStore save(file);
        save.SetInt(LocalStorage::FirstOpenKey, 0);
        save.SetInt(LocalStorage::CurrentLevelKey, 6);
        save.SetInt(LocalStorage::NumberOfCoinKey, 100);
        save.SetInt(LocalStorage::LevelKey(LocalStorage::UsedHintKey, 6), 1);
    }
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        engine::logging::SetConsole(false);
        OpenSave();
        StartOnMainMenu();
        PlayLevel(6);
        ReachGoal();
        const char won = 'w';
        if (write(fds[1], &won, 1) != 1) _exit(1);
        for (;;)
            Frame();  // the win sequence runs on until the kill
    }
    close(fds[1]);
    char report = 0;
    ASSERT_EQ(read(fds[0], &report, 1), 1);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    engine::SettingsStore saved(file);
    EXPECT_EQ(saved.GetInt(LocalStorage::CurrentLevelKey), 7);
    EXPECT_EQ(saved.GetInt(LocalStorage::NumberOfCoinKey),
              100 + 50 + GameController::kNewLevelBonusCoins);
    EXPECT_NE(saved.GetInt(LocalStorage::LevelKey(LocalStorage::UsedHintKey, 6)), 1);
}
