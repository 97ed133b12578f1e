#pragma once
// A won level with the win screen up: the real game scene, a level that is won by a call, and
// the frame the win screen opened on, so timings are counted from opening.

#include "core/LocalStorage.h"
#include "gameplay/GameController.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "ui/UIController.h"
#include "ui/Win.h"

class WinFixture : public LevelFlowTest {
protected:
    Win& WinScreen() const { return *UIController::instance->Find<Win>("Win"); }

    // Plays `level` (stored progress `stored`) and wins it; returns once the win screen is open.
    void WinLevel(int level, int stored) {
        LocalStorage::SetCurrentLevelID(stored);
        PlayLevel(level);
        ReachGoal();
        for (int frame = 0; frame < 600 && UI().CurrentScreenName() != "Win"; ++frame)
            Frame();
        ASSERT_EQ(UI().CurrentScreenName(), "Win");
    }
    // Waits out the staged buttons and any coin animation.
    void SettleButtons() { Run(3.2f); }
};
