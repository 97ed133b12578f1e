/*
 * Looks the level up through the controller on each call, so no result goes stale.
 */
#include "gameplay/LevelEnd.h"

#include "gameplay/GameController.h"
#include "gameplay/Level.h"

bool IsCurrentLevelEnded() {
    const GameController* controller = GameController::instance;
    const Level* level = controller ? controller->currentLevel : nullptr;
    return level && (level->isWin || level->isLose);
}
