#pragma once
// Whether the level being played has been won or lost; false while none is loaded. Trap and
// obstacle cycles that stop with the level read it.

bool IsCurrentLevelEnded();
