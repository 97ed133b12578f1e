// The tests' "device" mode needs SDL's dummy driver; ctest may not pass it on, and a developer
// running the binary by hand should not hear the tests either.
#include <cstdlib>

namespace {
const bool isDummyDriverSet = [] { return setenv("SDL_AUDIODRIVER", "dummy", 0) == 0; }();
}  // namespace
