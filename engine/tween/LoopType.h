#pragma once

#include <cstdint>

namespace engine {

// How a looping tween starts its next cycle.
enum class LoopType : uint8_t {
    Restart,      // from the start value again
    Yoyo,         // backwards, then forwards again; an even count ends on the start value
    Incremental,  // from where the last cycle ended, by the same change
};

}  // namespace engine
