#pragma once

#include <cstdint>

namespace engine {

// How a path tween joins its waypoints.
enum class PathType : uint8_t {
    Linear,      // straight segments
    CatmullRom,  // a smooth curve through every waypoint
};

}  // namespace engine
