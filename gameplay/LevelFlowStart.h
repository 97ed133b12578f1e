#pragma once
// Development start: when set before the game scene starts, the first level shown after the
// loading overlay is `id`, on the play screen (the --level flag), whatever the stored progress.

void SetDevelopmentStartLevel(int id);
