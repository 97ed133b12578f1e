/*
 * Passes the pointer-over-UI question on to the UI system.
 */
#include "gameplay/InputUtil.h"

#include "engine/ui/UISystem.h"

bool InputUtil::CheckTouchUI() {
    return engine::UISystem::IsPointerOverUI();
}
