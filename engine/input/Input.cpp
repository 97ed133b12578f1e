/*
 * Forwards static pointer and key queries to whichever state object is installed, or to an idle
 * built-in one. The choice is made on each call, so a swap takes effect at the next query.
 */
#include "engine/input/Input.h"

#include "engine/input/PointerState.h"

namespace engine {
namespace {
PointerState defaultState;
PointerState* installed = nullptr;
KeyState defaultKeys;
KeyState* installedKeys = nullptr;
}  // namespace

PointerState& Input::State() {
    return installed ? *installed : defaultState;
}
// Only the address is kept, so the object must outlive its installation; install nullptr before
// destroying it.
void Input::SetState(PointerState* state) {
    installed = state;
}
KeyState& Input::Keys() {
    return installedKeys ? *installedKeys : defaultKeys;
}
void Input::SetKeyState(KeyState* state) {
    installedKeys = state;
}

bool Input::GetKeyDown(Key key) {
    return Keys().WentDown(key);
}

bool Input::GetPointerDown() {
    return State().WentDown();
}
bool Input::GetPointer() {
    return State().IsHeld();
}
bool Input::GetPointerUp() {
    return State().WentUp();
}
Vec2 Input::PointerPosition() {
    return State().Position();
}
bool Input::IsPointerOverUI() {
    return State().IsOverUI();
}
void Input::SetPointerOverUI(bool over) {
    State().SetOverUI(over);
}

}  // namespace engine
