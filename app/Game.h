#pragma once
// The composition root: what the game adds to the host (its objects, script conditions and
// state-dump fields).

#include "engine/app/App.h"

namespace Game {
engine::GameHooks Hooks();
}
