// stickfling-sandbox: a small scene that shows every engine part at work (bodies, a hinge chain,
// a trigger, sprites, a line, particles, a skeleton, a button). It runs in a window or headless
// with the same flags as the game.

#include <cstdio>
#include <string>
#include <vector>

#include "app/sandbox/Sandbox.h"
#include "engine/app/App.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::ParseResult parsed = engine::ParseAppOptions(args);
    if (parsed.wantsHelp || !parsed.ok) {
        if (!parsed.ok) std::fprintf(stderr, "stickfling-sandbox: %s\n", parsed.error.c_str());
        std::fputs(engine::AppUsage("stickfling-sandbox").c_str(), parsed.ok ? stdout : stderr);
        return parsed.ok ? 0 : 2;
    }
    parsed.options.logFileName = "stickfling-sandbox.log";
    engine::App app(parsed.options);
    return app.Run(Sandbox::Hooks());
}
