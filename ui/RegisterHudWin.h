#pragma once
// Registers the play screen and the win screen with their authored fields. Called after the
// level-flow registration, so these field lists are the ones prefabs load with.

void RegisterHudWinComponents();
