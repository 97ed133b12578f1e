#pragma once
// A random swipe plan, as a player who has not looked at the level might play it: one to four
// swipes in any direction, at any moment, held briefly.

#include <vector>

#include "tools/levels/ScriptStep.h"

namespace engine {
class Random;
}

namespace RandomPlan {
std::vector<ScriptStep> Make(engine::Random& random);
}
