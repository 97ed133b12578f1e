// The notice that progress cannot be saved: shown over the screens while the save file refuses
// writes, with the player's progress still read from it, and gone once the file takes writes.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/LocalStorage.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SettingsStore.h"
#include "gameplay/GameController.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "tests/support/Sql.h"
#include "ui/SaveNotice.h"

namespace {

using testsupport::RunSql;

class SaveNoticeTest : public SaveFileTest {
protected:
    // The player's save: progress level 12 and 340 coins, then its writes refused.
    void OpenRefusingSave() {
        {
            engine::SettingsStore save(file);
            save.SetInt(LocalStorage::CurrentLevelKey, 12);
            save.SetInt(LocalStorage::NumberOfCoinKey, 340);
        }
        RunSql(file,
               "CREATE TRIGGER refuse BEFORE UPDATE ON prefs "
               "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
        OpenSave();
    }
};

}  // namespace

TEST_F(SaveNoticeTest, HiddenWhileProgressIsSaved) {
    StartOnMainMenu();
    EXPECT_FALSE(IsShown("SaveNotice/Banner"));
}

TEST_F(SaveNoticeTest, ShownWhileTheSaveRefusesWritesAndGoneOnceItTakesThem) {
    OpenRefusingSave();
    StartOnMainMenu();
    EXPECT_EQ(Controller().currentLevelID, 12);
    EXPECT_FALSE(IsShown("SaveNotice/Banner"));  // nothing refused yet

    Controller().OnCoinChanged(50, false);
    Frame();
    EXPECT_TRUE(IsShown("SaveNotice/Banner"));
    EXPECT_EQ(LocalStorage::NumberOfCoin(), 390);

    // Room again: the notice retries by itself, with no further write from the game.
    RunSql(file, "DROP TRIGGER refuse;");
    Run(SaveNotice::kRetryInterval + 0.5f);
    EXPECT_FALSE(IsShown("SaveNotice/Banner"));
    EXPECT_EQ(engine::SettingsStore(file).GetInt(LocalStorage::NumberOfCoinKey), 390);
}
