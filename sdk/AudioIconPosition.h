#pragma once
// Where an audio ad's icon sits on the screen rectangle it is linked to.

namespace sdk {

enum class AudioIconPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

}  // namespace sdk
