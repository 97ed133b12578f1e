#pragma once
// The coin shop, the rate prompt, the bonus-level button and the rewarded-video button faces.

void RegisterPromptComponents();
