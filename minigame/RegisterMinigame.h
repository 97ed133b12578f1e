#pragma once

// Adds the endless screen and the runner's components, with their authored fields, to the
// component registry.
void RegisterMinigameComponents();
