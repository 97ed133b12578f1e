// Start-up of every test binary: no display and no sound card are needed, whoever runs the tests.

#include <cstdlib>

namespace {
const bool kEnvironmentSet = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace
