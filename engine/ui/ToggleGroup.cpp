/*
 * Holds unowned pointers to toggles and switches them off, all or all but one, through
 * Toggle::Set. Those loops walk a copy, so toggles that register or unregister meanwhile don't
 * disturb the iteration.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles)
        if (t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    auto copy = toggles;
    for (Toggle* t : copy)
        t->Set(false, notify);
}

void ToggleGroup::Register(Toggle& toggle) {
    // A repeated call leaves one entry, and the first position counts for ActiveToggle.
    if (std::find(toggles.begin(), toggles.end(), &toggle) == toggles.end())
        toggles.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(toggles, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    auto copy = toggles;
    for (Toggle* t : copy)
        if (t != &toggle) t->Set(false, notify);
}

}  // namespace engine
