// The game binary: the host with the game plugged in.

#include <cstdio>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/app/App.h"

int main(int argc, char** argv) {
    // The program name in argv[0] is left out.
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::ParseResult parsed = engine::ParseAppOptions(args);
    // Help is tested before errors, so a help request prints to stdout and exits with 0, while bad
    // options print to stderr and exit with 2.
    if (parsed.wantsHelp) {
        std::fputs(engine::AppUsage("stickfling").c_str(), stdout);
        return 0;
    }
    if (!parsed.ok) {
        std::fprintf(stderr, "stickfling: %s\n%s", parsed.error.c_str(),
                     engine::AppUsage("stickfling").c_str());
        return 2;
    }
    // Set before the App is constructed from these options.
    parsed.options.logFileName = Game::kLogFileName;
    engine::App app(parsed.options);
    return app.Run(Game::Hooks());
}
