// stickfling-levels: checks, pictures and hint lines of the shipped levels, by playing them in
// the real game, headless.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tools/levels/LevelCommands.h"

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty() || words[0] == "--help" || words[0] == "help")
        return words.empty() ? LevelCommands::BadCommandLine("no command")
                             : (std::fputs(LevelCommands::Usage().c_str(), stdout), 0);
    const std::string command = words[0];
    words.erase(words.begin());
    // The tool's own lines are its report; a child's game log goes to that child's output file.
    if (command != "run-job") engine::logging::SetMinLevel(engine::LogLevel::Warning);
    if (command == "verify") return LevelCommands::Verify(words);
    if (command == "preview") return LevelCommands::Preview(words);
    if (command == "record-hint") return LevelCommands::RecordHint(words);
    if (command == "difficulty") return LevelCommands::Difficulty(words);
    if (command == "run-job") return LevelCommands::RunJobFile(words);
    return LevelCommands::BadCommandLine("unknown command " + command);
}
