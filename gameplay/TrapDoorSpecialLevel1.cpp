/*
 * Flips two door objects between shut and open on a timer, with isOpen deciding which one is
 * active.
 */
#include "gameplay/TrapDoorSpecialLevel1.h"

#include "engine/scene/GameObject.h"
#include "gameplay/LevelEnd.h"

namespace {
constexpr double kToggleSeconds = 2.0;
}  // namespace

void TrapDoorSpecialLevel1::Start() {
    isOpen = false;
    Show();
    StartRoutine(Cycle());
}

void TrapDoorSpecialLevel1::ActiveDoor() {
    isOpen = !isOpen;
    Show();
}

void TrapDoorSpecialLevel1::Show() {
    if (engine::GameObject* closed = doorClose.Get()) closed->SetActive(!isOpen);
    if (engine::GameObject* open = doorOpen.Get()) open->SetActive(isOpen);
}

engine::Routine TrapDoorSpecialLevel1::Cycle() {
    // Tested only before each wait, so a level that ends during a wait still gets one last flip.
    while (!IsCurrentLevelEnded()) {
        co_await engine::Wait(kToggleSeconds);
        ActiveDoor();
    }
}
