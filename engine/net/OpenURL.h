#pragma once
// Opening an outside address in the system browser (or store).

#include <functional>
#include <string_view>

namespace engine {

// Opens http/https addresses through SDL_OpenURL; anything else is refused and logged. Without a
// window (SDL video not started: headless runs) nothing is opened, only logged. Returns whether
// the address was handed to the system.
bool OpenURL(std::string_view url);

// Replaces the system browser (tests and headless runs record instead of opening); an empty
// function brings SDL_OpenURL back. The opener returns whether it opened the address.
using UrlOpener = std::function<bool(std::string_view url)>;
void SetUrlOpener(UrlOpener opener);

}  // namespace engine
