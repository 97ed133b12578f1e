#pragma once
// The sandbox scene ("Demo/Sandbox") as host hooks, so the binary and the tests build the same.

#include "engine/app/App.h"

namespace Sandbox {
engine::GameHooks Hooks();
}
