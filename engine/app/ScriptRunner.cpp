/*
 * Turns script text into a list of steps and plays them against a ScriptHost as game time
 * advances. Parsing is all or nothing: one bad line and no runner is returned. Update takes the
 * step at `current`, lets RunStep act or wait, and moves on once it reports completion; steps that
 * span frames keep their progress in the step itself and measure time from stepStart. A failure is
 * final, since Fail sets a flag that ends the run. A solve step splices further parsed steps in
 * behind itself, so the list can grow while it plays.
 */
#include "engine/app/ScriptRunner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {

enum class StepKind { Wait, Until, Down, Move, Up, Swipe, Tap, Key, Solve, Screenshot, Dump };

struct ScriptRunner::Step {
    StepKind kind = StepKind::Wait;
    int line = 0;
    double seconds = 0.0;  // wait time, until timeout, or swipe hold
    std::string text;      // condition, name path or file
    Vec2 from;
    Vec2 to;
    bool isWorld = false;
    int phase = 0;  // progress of multi-frame steps (swipe, tap)
    Vec2 tapPoint;
    Key key = Key::Back;
};

namespace {

constexpr int kSwipeMoves = 4;
constexpr double kTapHold = 0.1;

// Scripts are outside input: a time or a point past these would never end a run or would put
// an infinity into the pointer.
constexpr double kMaxStepSeconds = 1e6;
constexpr double kMaxCoordinate = 1e6;

// NaN is refused too, because the comparison fails; a value exactly at the limit passes.
bool IsWithin(const nlohmann::json& j, double limit) {
    return j.is_number() && std::fabs(j.get<double>()) <= limit;
}

bool ReadPoint(const nlohmann::json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !IsWithin(j[0], kMaxCoordinate) ||
        !IsWithin(j[1], kMaxCoordinate))
        return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// The first known key found, in the order tested below, decides the kind. On false, `error` holds
// the reason and `s` may be half filled, so the caller must drop it.
bool ParseStep(const nlohmann::json& j, ScriptRunner::Step& s, std::string& error) {
    if (!j.is_object()) {
        error = "a step must be a JSON object";
        return false;
    }
    if (j.contains("world")) {
        if (!j["world"].is_boolean()) {
            error = "\"world\" needs true or false";
            return false;
        }
        s.isWorld = j["world"].get<bool>();
    }
    // Indexing a const object with a missing key is undefined in nlohmann::json, so this helper
    // and `text` may run only after a contains check.
    auto number = [&](const char* key, double& out) {
        if (!IsWithin(j[key], kMaxStepSeconds) || j[key].get<double>() < 0.0) {
            error = std::string("\"") + key + "\" needs a number of seconds from 0 to 1000000";
            return false;
        }
        out = j[key].get<double>();
        return true;
    };
    auto text = [&](const char* key) {
        if (!j[key].is_string()) {
            error = std::string("\"") + key + "\" needs a text";
            return false;
        }
        s.text = j[key].get<std::string>();
        return true;
    };
    if (j.contains("wait")) {
        s.kind = StepKind::Wait;
        return number("wait", s.seconds);
    }
    if (j.contains("until")) {
        s.kind = StepKind::Until;
        s.seconds = 60.0;
        if (j.contains("timeout") && !number("timeout", s.seconds)) return false;
        return text("until");
    }
    for (auto [key, kind] : {std::pair{"down", StepKind::Down}, std::pair{"move", StepKind::Move},
                             std::pair{"up", StepKind::Up}}) {
        if (!j.contains(key)) continue;
        s.kind = kind;
        if (!ReadPoint(j[key], s.from)) {
            error = std::string("\"") + key + "\" needs [x, y]";
            return false;
        }
        return true;
    }
    if (j.contains("swipe")) {
        s.kind = StepKind::Swipe;
        const auto& pts = j["swipe"];
        if (!pts.is_array() || pts.size() != 2 || !ReadPoint(pts[0], s.from) ||
            !ReadPoint(pts[1], s.to)) {
            error = "\"swipe\" needs [[x0, y0], [x1, y1]]";
            return false;
        }
        s.seconds = 0.2;
        return !j.contains("hold") || number("hold", s.seconds);
    }
    if (j.contains("tap")) {
        s.kind = StepKind::Tap;
        return text("tap");
    }
    if (j.contains("key")) {
        s.kind = StepKind::Key;
        if (!text("key")) return false;
        if (s.text != "back") {
            error = "unknown key \"" + s.text + "\" (known: \"back\")";
            return false;
        }
        s.key = Key::Back;
        return true;
    }
    if (j.contains("solve")) {
        s.kind = StepKind::Solve;
        return true;
    }
    if (j.contains("screenshot")) {
        s.kind = StepKind::Screenshot;
        return text("screenshot");
    }
    if (j.contains("dump")) {
        s.kind = StepKind::Dump;
        return text("dump");
    }
    error = "unknown step";
    return false;
}

bool ParseLines(const std::string& text, const std::string& source,
                std::vector<ScriptRunner::Step>& out) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool ok = true;
    while (std::getline(in, line)) {
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        ScriptRunner::Step step;
        step.line = number;
        std::string error;
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded()) error = "not valid JSON";
        // A parse error skips ParseStep, whose own message would otherwise replace this one.
        if (!error.empty() || !ParseStep(json, step, error)) {
            LogError(source + ":" + std::to_string(number) + ": " + error);
            // Parsing goes on after a bad line, so one load logs them all; the good steps still
            // reach `out`, and callers discard them on false.
            ok = false;
            continue;
        }
        out.push_back(step);
    }
    return ok;
}

}  // namespace

// The constructor and destructor are defined here, where Step is complete; the vector of steps
// needs that.
ScriptRunner::ScriptRunner() = default;
ScriptRunner::~ScriptRunner() = default;

std::unique_ptr<ScriptRunner> ScriptRunner::FromFile(const std::string& path) {
    std::error_code ec;
    // With an error_code a missing path gives false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        LogError("Script " + path + " is not a file");
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogError("Could not read script " + path);
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return FromText(ss.str(), path);
}

std::unique_ptr<ScriptRunner> ScriptRunner::FromText(const std::string& text,
                                                     const std::string& source) {
    std::unique_ptr<ScriptRunner> runner(new ScriptRunner());
    runner->sourceName = source;
    if (!ParseLines(text, source, runner->steps)) return nullptr;
    return runner;
}

// Also true after a failure, so a caller that needs success must check HasFailed as well.
bool ScriptRunner::IsFinished() const {
    return hasFailed || current >= steps.size();
}

void ScriptRunner::Fail(const Step& step, const std::string& why) {
    hasFailed = true;
    failure = sourceName + ":" + std::to_string(step.line) + ": " + why;
    LogError("Script step failed: " + failure);
}

void ScriptRunner::Update(double now, ScriptHost& host) {
    // Several steps can run in one call: for until, screenshot, down, up, a met condition lets the
    // first three run now, while the up waits for the next call.
    while (!IsFinished()) {
        if (stepStart < 0) stepStart = now;
        // Copied before RunStep, because a solve step inserts into `steps` and can move them in
        // memory.
        const StepKind kind = steps[current].kind;
        const bool done = RunStep(steps[current], now, host);
        if (hasFailed || !done) return;
        ++current;
        stepStart = -1.0;
        // Input events take their frame; everything else lets the next step run now.
        if (kind == StepKind::Down || kind == StepKind::Move || kind == StepKind::Up ||
            kind == StepKind::Swipe || kind == StepKind::Tap || kind == StepKind::Key)
            return;
    }
}

// Returns true when the step is complete.
bool ScriptRunner::RunStep(Step& s, double now, ScriptHost& host) {
    const double elapsed = now - stepStart;
    // World points are converted at each event, so a swipe follows a camera that moves during the
    // hold.
    auto screen = [&](Vec2 p) { return s.isWorld ? host.WorldToScreen(p) : p; };
    switch (s.kind) {
        case StepKind::Wait:
            // The tolerance absorbs rounding: a 0.1 s wait at 60 frames a second still ends on the
            // sixth frame if the difference lands a hair short.
            return elapsed + 1e-9 >= s.seconds;
        case StepKind::Until: {
            std::optional<bool> met = host.Condition(s.text);
            if (!met.has_value()) {
                Fail(s, "unknown condition \"" + s.text + "\"");
                return false;
            }
            // Tested before the timeout, so a condition that comes true on the last frame still
            // passes.
            if (*met) return true;
            if (elapsed >= s.seconds) Fail(s, "timed out waiting for \"" + s.text + "\"");
            return false;
        }
        case StepKind::Down:
            host.PointerDown(screen(s.from));
            return true;
        case StepKind::Move:
            host.PointerMove(screen(s.from));
            return true;
        case StepKind::Up:
            host.PointerUp(screen(s.from));
            return true;
        case StepKind::Swipe: {
            // Phase 0: press. Phases 1..kSwipeMoves: moves spread over the hold. Then release.
            if (s.phase == 0) {
                host.PointerDown(screen(s.from));
                s.phase = 1;
                // A zero hold presses and releases in the same frame, with no moves between.
                return s.seconds <= 0.0 ? (host.PointerUp(screen(s.to)), true) : false;
            }
            // The hold is cut into five equal parts: at 0.2 s the moves fall due at 0.04, 0.08,
            // 0.12 and 0.16 s, at 20, 40, 60 and 80 percent of the way, and the release at 0.2 s
            // lands on the end point. Late frames skip no move, so a hold shorter than five frames
            // is stretched until all four are sent.
            const double moveEvery = s.seconds / (kSwipeMoves + 1);
            if (s.phase <= kSwipeMoves && elapsed + 1e-9 >= moveEvery * s.phase) {
                float t = static_cast<float>(s.phase) / (kSwipeMoves + 1);
                host.PointerMove(screen(Vec2::Lerp(s.from, s.to, t)));
                ++s.phase;
                return false;  // one move a frame at most
            }
            if (elapsed + 1e-9 >= s.seconds) {
                host.PointerUp(screen(s.to));
                return true;
            }
            return false;
        }
        case StepKind::Tap: {
            if (s.phase == 0) {
                std::optional<Vec2> at = host.ScreenPositionOf(s.text);
                if (!at) {
                    // The object may not be shown yet, so the search repeats each frame for up to
                    // five seconds.
                    if (elapsed >= 5.0) Fail(s, "nothing to tap at \"" + s.text + "\"");
                    return false;
                }
                // Kept for the release, which then lands on the same spot even if the object
                // moves.
                s.tapPoint = *at;
                host.PointerDown(s.tapPoint);
                s.phase = 1;
                // Restarts the clock so the hold counts from the press: found after 2 s of
                // searching, the object is still held for 0.1 s.
                stepStart = now;
                return false;
            }
            if (elapsed + 1e-9 < kTapHold) return false;
            host.PointerUp(s.tapPoint);
            return true;
        }
        case StepKind::Key:
            host.KeyDown(s.key);
            return true;
        case StepKind::Solve: {
            auto lines = host.SolutionSteps();
            if (!lines) {
                Fail(s, "no level with a stored solution is loaded");
                return false;
            }
            std::vector<Step> inserted;
            std::string joined;
            for (const auto& l : *lines)
                joined += l + "\n";
            if (!ParseLines(joined, sourceName + " (solution)", inserted)) {
                Fail(s, "the level's stored solution is malformed");
                return false;
            }
            // Later failures then name the script's solve line, not a line of the joined solution
            // text.
            for (auto& step : inserted)
                step.line = s.line;
            // Inserting may reallocate `steps` and shifts what follows, so `s` must not be used
            // after this. The new steps go right behind the solve step, ahead of the rest of the
            // script, and the first can start in this same frame.
            steps.insert(steps.begin() + static_cast<long>(current) + 1, inserted.begin(),
                         inserted.end());
            return true;
        }
        case StepKind::Screenshot:
            host.Screenshot(s.text);
            return true;
        case StepKind::Dump:
            host.Dump(s.text);
            return true;
    }
    return true;
}

}  // namespace engine
