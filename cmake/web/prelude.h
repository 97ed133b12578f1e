// Included first in every file of the browser build. GNU's C++ library, which the native build
// uses, pulls these headers in through others, so code that forgets one still builds there; the
// packaged Emscripten's library does not, and a forgotten include would break only this build.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
