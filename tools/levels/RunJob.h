#pragma once
// One headless play of one level, as the tool hands it to a child process: the level, the
// screen, the script lines to play once the level is loaded, and how long to wait for its end.

#include <optional>
#include <string>
#include <vector>

#include "tools/levels/LevelRef.h"

struct RunJob {
    struct Screenshot {
        double at = 0.0;  // game seconds after the level's load
        std::string file;
    };

    LevelRef level;
    int width = 540;  // screen pixels
    int height = 960;
    std::vector<std::string> steps;  // --script lines, played from the frame the level is loaded
    // Seconds to wait, after the last step, for a win or a loss; 0 ends the run with the steps.
    double endTimeout = 15.0;
    bool isRecordingPath = false;  // keep the ragdoll body's position of every frame
    // Seconds to keep watching the camera after a win (the zoom onto the goal), measuring how far
    // its view reaches past the level's painted area; 0 ends the run at the win.
    double winCameraSeconds = 0.0;
    std::vector<Screenshot> screenshots;

    std::string ToJson() const;
    static std::optional<RunJob> FromJson(const std::string& text, std::string& error);
};
