#pragma once
// Shared set-up of the fuzz targets: the log stays quiet (a bad input is expected to be logged,
// and printing it each run would be most of the time spent), and the input comes as text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log/Log.h"

namespace fuzz {

inline void QuietLog() {
    static const bool isQuiet = [] {
        engine::logging::SetConsole(false);
        return true;
    }();
    (void)isQuiet;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
