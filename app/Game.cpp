#include "app/Game.h"

namespace Game {

engine::GameHooks Hooks() {
    engine::GameHooks hooks;
    hooks.condition = [](std::string_view) -> std::optional<bool> { return std::nullopt; };
    return hooks;
}

}  // namespace Game
