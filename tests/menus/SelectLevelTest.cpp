// Level select in the real game scene: the list's rows and footer, the cells' states, centring
// on the current level and unlocking a level by a video.

#include <fstream>
#include <sstream>

#include "core/LocalStorage.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "gameplay/GameController.h"
#include "services/Bridge.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "ui/CellUI.h"
#include "ui/RowCellView.h"
#include "ui/SelectLevel.h"
#include "ui/UIController.h"
#include "ui/UnlockLevelPopup.h"

class SelectLevelTest : public LevelFlowTest {
protected:
    // The list reads the stored progress as the screen opens, so a test sets its levels in
    // LocalStorage before calling this. The frame at the end lets the list build its rows.
    void OpenSelectLevel() {
        StartOnMainMenu();
        UI().SwitchScreen(UI().Find<BaseUI>("SelectLevel"));
        Frame();
    }
    SelectLevel& Select() const { return *SelectLevel::instance; }
    UnlockLevelPopup& Popup() const { return *UI().Find<UnlockLevelPopup>("UnlockLevelPopup"); }
    engine::ListView& List() const { return *SelectLevel::instance->scroller; }
    // The cell of `level` among the shown rows, scrolling its row into view first.
    CellUI& Cell(int level) {
        // With three cells to a row, level 8 gives row (8 - 1) / 3 = 2 and cell (8 - 1) % 3 = 1,
        // the middle one of 7, 8 and 9. Levels count from 1, rows and cells from 0.
        const int row = (level - 1) / Select().numberOfCellsPerRow;
        List().JumpTo(row, 0.5f, 0.5f);
        Frame();
        engine::GameObject* view = List().ViewOf(row);
        EXPECT_NE(view, nullptr) << "row " << row;
        RowCellView* cells = view->GetComponent<RowCellView>();
        return *cells->listCell[(level - 1) % Select().numberOfCellsPerRow];
    }
    std::string Analytics() const {
        std::ifstream in(dataDir / "analytics.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SelectLevelTest, EightyLevelsMakeTwentySevenRowsAndTheFooter) {
    OpenSelectLevel();
    EXPECT_EQ(UI().CurrentScreenName(), "SelectLevel");
    // Eighty levels at three to a row fill 26 rows and leave two for a 27th; the footer is item
    // 28. Valid indexes are therefore 0 to 27.
    ASSERT_EQ(List().ItemCount(), 28);
    for (int i = 0; i < 28; ++i)
        EXPECT_FLOAT_EQ(List().ItemSize(i), 275.0f);

    List().JumpTo(27);
    Frame();
    ASSERT_NE(List().ViewOf(27), nullptr);
    EXPECT_EQ(List().ViewOf(27)->Name(), "[Cross Ads]");
    engine::GameObject* last = List().ViewOf(26);
    ASSERT_NE(last, nullptr);
    // Row 26 comes after 26 * 3 = 78 levels. The name starts with that count, while the ids of its
    // cells start one higher, at 79.
    EXPECT_EQ(last->Name(), "Cell 78 to 80");
    RowCellView& row = *last->GetComponent<RowCellView>();
    EXPECT_EQ(row.listCell[0]->ID, 79);
    EXPECT_EQ(row.listCell[1]->ID, 80);
    EXPECT_TRUE(row.listCell[1]->container->ActiveSelf());
    // The last row has only two levels to show, so its third cell still exists but has its
    // container switched off.
    EXPECT_FALSE(row.listCell[2]->container->ActiveSelf());
}

TEST_F(SelectLevelTest, CellsShowPassedCurrentLockedAndVideoUnlocked) {
    // Levels below 5 count as passed and those above it as locked. Level 9 lies above but is in
    // the video list, so it must look like a passed one.
    LocalStorage::SetCurrentLevelID(5);
    LocalStorage::SetArrayLevelUnlockedByAd({9});
    OpenSelectLevel();
    struct Case {
        int level;
        const char* background;
        bool isLocked;
        bool isPulsing;
    };
    const Case cases[] = {
        {3, "Sprites/UI/CellOutline1", false, false},  // passed
        {5, "Sprites/UI/CellOutline2", false, true},   // current
        {8, "Sprites/UI/CellOutline1", true, false},   // locked
        {9, "Sprites/UI/CellOutline1", false, false},  // unlocked by video
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The cell is fetched anew for each case because the levels sit in different rows and Cell
        // scrolls the list to the one it needs.
        CellUI& cell = Cell(c.level);
        EXPECT_EQ(cell.ID, c.level);
        EXPECT_EQ(cell.textLevelID->GetText(), std::to_string(c.level));
        EXPECT_EQ(cell.bgOutlineImage->SpritePath().path, c.background);
        EXPECT_EQ(cell.shadow->ActiveSelf(), c.isLocked);
        EXPECT_EQ(cell.iconVideo->ActiveSelf(), c.isLocked);
        // The pulse is a tween on the cell's own transform, so asking the tween manager about that
        // transform shows whether it is running.
        EXPECT_EQ(engine::TweenManager::Main().IsTweening(&cell.GetTransform()), c.isPulsing);
        const engine::Color expected = c.isLocked                    ? cell.textColorLock
                                       : c.level == 5 && !c.isLocked ? cell.textColorPlaying
                                                                     : cell.textColorPass;
        EXPECT_EQ(cell.textLevelID->GetColor(), expected);
    }
}

TEST_F(SelectLevelTest, OpensCentredOnTheCurrentLevelsRow) {
    // Level 40 is in row (40 - 1) / 3 = 13, near the middle of the 28 items, so neither end of the
    // list keeps the row from being centred. As 39 % 3 is 0, it is the row's first cell.
    LocalStorage::SetCurrentLevelID(40);
    OpenSelectLevel();
    const int row = (40 - 1) / 3;
    const float centre = List().ItemStart(row) + List().ItemSize(row) / 2;
    EXPECT_NEAR(List().ScrollPosition() + List().ViewSize() / 2, centre, 1.0f);
    ASSERT_NE(List().ViewOf(row), nullptr);
    CellUI& cell = *List().ViewOf(row)->GetComponent<RowCellView>()->listCell[0];
    EXPECT_EQ(cell.ID, 40);
    EXPECT_TRUE(engine::TweenManager::Main().IsTweening(&cell.GetTransform()));
}

TEST_F(SelectLevelTest, VideoUnlockStoresTheLevelAndLoadsIt) {
    UseLevel(8, "Plain");
    LocalStorage::SetCurrentLevelID(5);
    OpenSelectLevel();
    Cell(8).OnClick();
    Run(0.6f);
    Popup().OnClickWatch();
    // The reward is stored soon after Watch, while the new screen appears later. The short wait
    // checks the first, and the full second further down leaves time for the curtain and the
    // level.
    Run(0.2f);
    EXPECT_NE(Analytics().find("UnlockLevelByAd_08"), std::string::npos);
    EXPECT_EQ(LocalStorage::ArrayLevelUnlockedByAd(), std::vector<int>{8});
    EXPECT_TRUE(Controller().isPlayLevelByAd);
    Run(1.0f);
    EXPECT_EQ(UI().CurrentScreenName(), "GamePlay");
    EXPECT_EQ(Controller().currentLevelID, 8);

    // Back on the list it shows as passed-coloured, without shadow or video icon.
    UI().SwitchScreen(UI().Find<BaseUI>("SelectLevel"));
    // The list needs a frame after the switch to fill its cells from the new unlock state.
    Frame();
    CellUI& cell = Cell(8);
    EXPECT_EQ(cell.bgOutlineImage->SpritePath().path, "Sprites/UI/CellOutline1");
    EXPECT_EQ(cell.textLevelID->GetColor(), cell.textColorPass);
    EXPECT_FALSE(cell.shadow->ActiveSelf());
    EXPECT_FALSE(cell.iconVideo->ActiveSelf());
}

// A video is never started by the tap itself: the popup asks first, and only Watch starts it.
TEST_F(SelectLevelTest, ALockedLevelAsksBeforeItsVideo) {
    UseLevel(8, "Plain");
    LocalStorage::SetCurrentLevelID(5);
    OpenSelectLevel();
    Cell(8).OnClick();
    // The wait lets the popup finish opening. Nothing may have been sent or stored by then, since
    // a click on the cell only asks.
    Run(0.6f);
    EXPECT_TRUE(Popup().isActive);
    EXPECT_EQ(Popup().textMessage->GetText(), "Watch a video to unlock level 8?");
    EXPECT_EQ(Analytics().find("UnlockLevelByAd_08"), std::string::npos) << "no video asked for";
    EXPECT_TRUE(LocalStorage::ArrayLevelUnlockedByAd().empty());

    Popup().OnClickCancel();
    // A whole second passes before the checks, so an unlock or screen change that came late after
    // Cancel would still be caught.
    Run(1.0f);
    EXPECT_FALSE(Popup().isActive);
    EXPECT_EQ(Analytics().find("UnlockLevelByAd_08"), std::string::npos);
    EXPECT_TRUE(LocalStorage::ArrayLevelUnlockedByAd().empty());
    EXPECT_EQ(UI().CurrentScreenName(), "SelectLevel");

    // A passed level opens at once, without asking.
    Cell(3).OnClick();
    // Level 3 is below the current level 5, so the click takes the path that needs no popup.
    Run(0.3f);
    EXPECT_FALSE(Popup().isActive);
}

TEST_F(SelectLevelTest, UnwatchedVideoLeavesTheLevelLocked) {
    LocalStorage::SetCurrentLevelID(5);
    OpenSelectLevel();
    // The bridge now gives no reward, so pressing Watch alone must neither store the level nor
    // leave the list.
    Bridge::Instance()->isLocalRewardGrantedAtOnce = false;
    Cell(8).OnClick();
    Popup().OnClickWatch();
    Run(1.0f);
    EXPECT_TRUE(LocalStorage::ArrayLevelUnlockedByAd().empty());
    EXPECT_EQ(UI().CurrentScreenName(), "SelectLevel");
}

TEST_F(SelectLevelTest, AllPassedShowsPassColoursButLockedCellsStillAskForAVideo) {
    UseLevel(20, "Plain");
    LocalStorage::SetCurrentLevelID(10);
    LocalStorage::SetIsPassedAllLevel(true);
    OpenSelectLevel();
    // The three levels lie below, at and above the stored level 10. With everything passed they
    // must all look alike, so even level 10 loses its current-level background.
    for (int level : {3, 10, 20}) {
        SCOPED_TRACE(level);
        CellUI& cell = Cell(level);
        EXPECT_EQ(cell.bgOutlineImage->SpritePath().path, "Sprites/UI/CellOutline1");
        EXPECT_EQ(cell.textLevelID->GetColor(), cell.textColorPass);
        EXPECT_FALSE(cell.shadow->ActiveSelf());
    }
    // Looks and access are decided separately here: level 20 has no shadow, yet it is above 10 and
    // not in the video list, so its click still leads to the popup.
    Cell(20).OnClick();
    Popup().OnClickWatch();
    Run(0.2f);
    EXPECT_NE(Analytics().find("UnlockLevelByAd_20"), std::string::npos);
}
