// The host's loop in a browser, and what the page asks of the running game. The browser calls
// one frame per animation frame; a loop of our own would freeze the tab. The page reads the
// game's state as JSON to show it and to let its tests wait on it.

#include <emscripten.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/log/Log.h"

namespace engine {

struct BrowserHost {
    static inline App* running = nullptr;
    // Game time at which frames stop being stepped until the page moves it on: a test holds the
    // clock there, sends a touch, and the touch lands in the very next frame, as in a script.
    static inline double holdAt = std::numeric_limits<double>::infinity();
    // Keeps the text handed to the page alive until the next call.
    static inline std::string answer;

    static bool IsHeld() { return running && running->now + 1e-9 >= holdAt; }

    static void Frame(void*) {
        App& app = *running;
        if (app.IsRunOver()) {
            emscripten_cancel_main_loop();
            int code = app.Finish();
            running = nullptr;
            EM_ASM(
                {
                    if (Module.onGameEnded) Module.onGameEnded($0);
                },
                code);
            return;
        }
        if (IsHeld()) return;
        app.WindowFrame();
    }

    static const char* State() {
        nlohmann::json state = running ? running->StateJson() : nlohmann::json(nullptr);
        if (running) {
            state["held"] = IsHeld();
            state["frame"] = running->frameIndex;
        }
        answer = state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return answer.c_str();
    }

    // Where the loaded level's stored solution touches the screen, and when, from now: the
    // script runner's own steps, driven over a virtual clock at 60 frames a second.
    class PlanHost : public ScriptHost {
    public:
        explicit PlanHost(App& app) : game(app.Scripting()) {}
        void PointerDown(Vec2 p) override { Add("down", p); }
        void PointerMove(Vec2 p) override { Add("move", p); }
        void PointerUp(Vec2 p) override { Add("up", p); }
        void KeyDown(Key) override {}
        // What the script asks of the game comes from the running game itself.
        Vec2 WorldToScreen(Vec2 world) override { return game.WorldToScreen(world); }
        std::optional<bool> Condition(std::string_view c) override { return game.Condition(c); }
        std::optional<Vec2> ScreenPositionOf(std::string_view path) override {
            return game.ScreenPositionOf(path);
        }
        std::optional<std::vector<std::string>> SolutionSteps() override {
            return game.SolutionSteps();
        }
        void Screenshot(const std::string&) override {}
        void Dump(const std::string&) override {}

        double now = 0.0;
        nlohmann::json events = nlohmann::json::array();

    private:
        void Add(const char* kind, Vec2 p) {
            events.push_back(
                {{"kind", kind}, {"frame", std::lround(now * 60.0)}, {"x", p.x}, {"y", p.y}});
        }
        ScriptHost& game;
    };

    static void HoldAt(double seconds) {
        if (!running) return;
        running->options.isFixedStep = true;
        holdAt = seconds;
    }

    static const char* SolutionPlan() {
        nlohmann::json plan = nlohmann::json(nullptr);
        if (running) {
            auto script = ScriptRunner::FromText("{\"solve\": true}\n", "the page");
            PlanHost host(*running);
            constexpr int kLongestSolutionFrames = 120 * 60;
            for (int frame = 0; script && !script->IsFinished() && !script->HasFailed() &&
                                frame < kLongestSolutionFrames;
                 ++frame) {
                host.now = frame / 60.0;
                script->Update(host.now, host);
            }
            if (script && script->IsFinished() && !script->HasFailed()) plan = host.events;
        }
        answer = plan.dump();
        return answer.c_str();
    }
};

void App::RunBrowserLoop() {
    BrowserHost::running = this;
    LogInfo("App: the browser runs the frame loop");
    // Never returns: the browser calls Frame from now on, and this stack frame (with the App the
    // caller holds) stays as it is.
    emscripten_set_main_loop_arg(&BrowserHost::Frame, this, 0, 1);
}

}  // namespace engine

extern "C" {

// The running game's state dump as JSON, plus "held" (the clock stands at the hold time) and
// "frame"; null before the game runs or after it ended.
EMSCRIPTEN_KEEPALIVE const char* stickfling_state() {
    return engine::BrowserHost::State();
}

// Stops stepping frames once game time reaches `seconds` (infinity lets the game run on). From
// the first call on, every frame is a 60th of a second of game time whatever the real time, so
// a test's touches land in the same frames as the same steps in a headless script.
EMSCRIPTEN_KEEPALIVE void stickfling_hold_at(double seconds) {
    engine::BrowserHost::HoldAt(seconds);
}

// The loaded level's stored solution as touches: [{"kind": "down"|"move"|"up", "frame": N,
// "x", "y"}], frames counted from now, positions in the canvas's pixels; null without one.
EMSCRIPTEN_KEEPALIVE const char* stickfling_solution_plan() {
    return engine::BrowserHost::SolutionPlan();
}

}  // extern "C"
