#pragma once
// Makes the level-flow components authorable in prefabs: the controller, the level and its
// poses, sounds, items, hint, tutorial and line animator, and the UI root with its screens.
// Called once by the game at start-up, before any prefab loads.

void RegisterLevelFlowComponents();
