#include "gameplay/InputUtil.h"

#include "engine/input/Input.h"

bool InputUtil::CheckTouchUI() {
    return engine::Input::IsPointerOverUI();
}
