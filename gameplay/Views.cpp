/*
 * Keeps the installed lookup in a function-local static and calls it anew on each request, never
 * caching its result.
 */
#include "gameplay/Views.h"

namespace {
std::function<IScreens*()>& ScreensLookup() {
    static std::function<IScreens*()> lookup;
    return lookup;
}
}  // namespace

void InstallScreens(std::function<IScreens*()> lookup) {
    ScreensLookup() = std::move(lookup);
}

IScreens* Screens() {
    const auto& lookup = ScreensLookup();
    return lookup ? lookup() : nullptr;
}
