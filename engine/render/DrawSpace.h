#pragma once

namespace engine {

// World: world units through the camera, y up. Screen: pixels, origin at the top-left, y down.
enum class DrawSpace { World, Screen };

}  // namespace engine
