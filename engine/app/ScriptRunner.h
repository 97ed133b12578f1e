#pragma once
// Scripted input: JSON Lines, one step a line, run in order; each step waits for its condition,
// then acts. Pointer steps take a frame each, so a press and its release never share a frame
// unless the script asks for it with a zero hold.
//
//   {"wait": S}                              S seconds of game time
//   {"until": "screen Win", "timeout": S}    a game condition (default timeout 60 s)
//   {"down"|"move"|"up": [x, y], "world": b} pointer events in screen pixels or world units
//   {"swipe": [[x0, y0], [x1, y1]], "hold": S, "world": b}
//   {"tap": "Win/btnNextLevel"}              press and release at the object's screen centre
//   {"key": "back"}                          the back key (Escape, a phone's back key)
//   {"solve": true}                          play the loaded level's stored solution from now
//   {"screenshot": "F.png"} / {"dump": "F.json"}

#include <memory>
#include <string>
#include <vector>

#include "engine/app/ScriptHost.h"

namespace engine {

class ScriptRunner {
public:
    // Parses every line; a bad line logs its file and line number and fails the load.
    static std::unique_ptr<ScriptRunner> FromFile(const std::string& path);
    static std::unique_ptr<ScriptRunner> FromText(const std::string& text,
                                                  const std::string& sourceName);
    ~ScriptRunner();

    // Runs due steps; called once per frame, before the frame's update, with game time.
    void Update(double now, ScriptHost& host);
    bool IsFinished() const;
    bool HasFailed() const { return hasFailed; }
    const std::string& FailureMessage() const { return failure; }
    // 3 when a step timed out or failed, else 0.
    int ExitCode() const { return hasFailed ? 3 : 0; }

    struct Step;

private:
    ScriptRunner();
    bool RunStep(Step& step, double now, ScriptHost& host);
    void Fail(const Step& step, const std::string& why);

    std::vector<Step> steps;
    size_t current = 0;
    double stepStart = -1.0;
    bool hasFailed = false;
    std::string failure;
    std::string sourceName;
};

}  // namespace engine
